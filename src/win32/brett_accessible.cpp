/*
 * Answers a screen reader's questions about the board through COM's IAccessible. Answer hands the
 * object over as the reply to WM_GETOBJECT; most later calls bring a child ID, which PartOf turns
 * into a part number, or -1 for the board itself. What concerns a part is read from brett_ at each
 * call, while several questions about the board itself go on to standard_, the system's object for
 * the window. The reference count starts at one for the board's own hold. Detach gives that up and
 * clears brett_, after which the methods that need the board fail or answer empty.
 */
#include "brett_accessible.h"

#include <string>

#include "brett.h"

namespace velmar::win32 {
namespace {

// Loaded at a screen reader's first question, so that a start without one
// does not pay for the accessibility libraries.
struct AccessibilityLibrary {
    // decltype takes only the type from the declaration, so naming these functions here does not
    // make the program import them.
    decltype(&LresultFromObject) lresultFromObject = nullptr;
    decltype(&CreateStdAccessibleObject) createStdAccessibleObject = nullptr;
    decltype(&SysAllocString) sysAllocString = nullptr;
};

template <typename Function>
Function Load(const wchar_t* library, const char* name)
{
    // The library is never freed, so the pointer stays valid as long as the process runs. The step
    // through void* keeps the compiler from warning about a cast between unlike function types.
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(LoadLibraryW(library), name)));
}

const AccessibilityLibrary& Library()
{
    // A function's static is initialised once, at the first call; later calls reuse the same
    // pointers.
    static const AccessibilityLibrary library{
        Load<decltype(&LresultFromObject)>(L"oleacc.dll", "LresultFromObject"),
        Load<decltype(&CreateStdAccessibleObject)>(L"oleacc.dll", "CreateStdAccessibleObject"),
        Load<decltype(&SysAllocString)>(L"oleaut32.dll", "SysAllocString"),
    };
    return library;
}

// Empty text gives a null string and S_FALSE, which means "nothing to tell" and not an error; a
// failed allocation ends the same way. A string handed out belongs to the caller, who has to free
// it.
HRESULT Text(const std::wstring& text, BSTR* out)
{
    *out = text.empty() ? nullptr : Library().sysAllocString(text.c_str());
    return *out == nullptr ? S_FALSE : S_OK;
}

void SetLong(VARIANT* variant, LONG value)
{
    variant->vt = VT_I4;
    variant->lVal = value;
}

HRESULT Empty(VARIANT* variant)
{
    variant->vt = VT_EMPTY;
    return S_FALSE;
}

// Child IDs are one above the part numbers, because 0 is CHILDID_SELF, the board itself.
constexpr LONG kFirstChild = 1;
constexpr LONG kLastChild = Brett::kParts;

}  // namespace

// Without the system's function standard_ stays null; PartOf then refuses the board itself, while
// the squares and markers still answer.
BrettAccessible::BrettAccessible(Brett& brett) : brett_(&brett), window_(brett.window())
{
    if (Library().createStdAccessibleObject != nullptr) {
        Library().createStdAccessibleObject(window_, OBJID_CLIENT, __uuidof(IAccessible),
                                            reinterpret_cast<void**>(&standard_));
    }
}

BrettAccessible::~BrettAccessible()
{
    if (standard_ != nullptr) {
        standard_->Release();
    }
}

// brett_ has to be cleared first: if no reader holds the object, Release deletes it, and no member
// may be touched afterwards.
void BrettAccessible::Detach()
{
    brett_ = nullptr;
    Release();
}

LRESULT BrettAccessible::Answer(WPARAM wParam)
{
    // Zero as the reply to WM_GETOBJECT means that no object is offered.
    return Library().lresultFromObject == nullptr
               ? 0
               : Library().lresultFromObject(__uuidof(IAccessible), wParam, static_cast<IAccessible*>(this));
}

HRESULT BrettAccessible::QueryInterface(REFIID id, void** object)
{
    // IAccessible derives from IDispatch and that from IUnknown, so one pointer serves all three.
    // The caller gets a reference of its own and has to release it.
    if (id == __uuidof(IUnknown) || id == __uuidof(IDispatch) || id == __uuidof(IAccessible)) {
        *object = static_cast<IAccessible*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG BrettAccessible::AddRef()
{
    return static_cast<ULONG>(InterlockedIncrement(&references_));
}

ULONG BrettAccessible::Release()
{
    // The count is kept in a local because references_ no longer exists once the object has
    // deleted itself.
    const LONG left = InterlockedDecrement(&references_);
    if (left == 0) {
        delete this;
    }
    return static_cast<ULONG>(left);
}

// There is no type information and no call by name: this and the next three methods leave callers
// to use the IAccessible methods directly.
HRESULT BrettAccessible::GetTypeInfoCount(UINT* count)
{
    *count = 0;
    return S_OK;
}

HRESULT BrettAccessible::GetTypeInfo(UINT, LCID, ITypeInfo**)
{
    return E_NOTIMPL;
}

HRESULT BrettAccessible::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*)
{
    return E_NOTIMPL;
}

HRESULT BrettAccessible::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*)
{
    return E_NOTIMPL;
}

bool BrettAccessible::PartOf(const VARIANT& child, int& part) const
{
    // The type is checked before lVal is read, since the VARIANT's union may hold something else.
    // Child 1 becomes part 0, child 65 part 64, and CHILDID_SELF part -1; 73 is refused. After
    // true, brett_ is not null, and for part -1 neither is standard_, so callers use both without
    // a check.
    if (brett_ == nullptr || child.vt != VT_I4 || child.lVal < CHILDID_SELF || child.lVal > kLastChild) {
        return false;
    }
    part = static_cast<int>(child.lVal) - 1;
    return part >= 0 || standard_ != nullptr;
}

// The board itself is the system's standard client object; its parts are ours.

HRESULT BrettAccessible::get_accParent(IDispatch** parent)
{
    *parent = nullptr;
    return brett_ == nullptr || standard_ == nullptr ? E_FAIL : standard_->get_accParent(parent);
}

HRESULT BrettAccessible::get_accChildCount(long* count)
{
    *count = brett_ == nullptr ? 0 : Brett::kParts;
    return S_OK;
}

HRESULT BrettAccessible::get_accChild(VARIANT child, IDispatch** object)
{
    *object = nullptr;
    int part = 0;
    return PartOf(child, part) ? S_FALSE : E_INVALIDARG;  // the parts are simple elements
}

HRESULT BrettAccessible::get_accName(VARIANT child, BSTR* name)
{
    *name = nullptr;
    int part = 0;
    if (!PartOf(child, part)) {
        return E_INVALIDARG;
    }
    // Below zero the child is CHILDID_SELF, which means the same to the system's object and can be
    // passed on unchanged.
    return part < 0 ? standard_->get_accName(child, name) : Text(brett_->Part(part).name, name);
}

HRESULT BrettAccessible::get_accValue(VARIANT child, BSTR* value)
{
    *value = nullptr;
    int part = 0;
    return PartOf(child, part) ? S_FALSE : E_INVALIDARG;
}

HRESULT BrettAccessible::get_accDescription(VARIANT child, BSTR* description)
{
    *description = nullptr;
    int part = 0;
    if (!PartOf(child, part)) {
        return E_INVALIDARG;
    }
    return part < 0 ? S_FALSE : Text(brett_->Part(part).description, description);
}

HRESULT BrettAccessible::get_accRole(VARIANT child, VARIANT* role)
{
    int part = 0;
    if (!PartOf(child, part)) {
        return E_INVALIDARG;
    }
    SetLong(role, part < 0 ? ROLE_SYSTEM_TABLE : brett_->Part(part).isSquare ? ROLE_SYSTEM_CELL : ROLE_SYSTEM_GRAPHIC);
    return S_OK;
}

HRESULT BrettAccessible::get_accState(VARIANT child, VARIANT* state)
{
    int part = 0;
    if (!PartOf(child, part)) {
        return E_INVALIDARG;
    }
    if (part < 0) {
        return standard_->get_accState(child, state);
    }
    // FocusedPart gives -1 without the focus, which equals no part here, as the board itself has
    // already been answered.
    const bool focused = part == brett_->FocusedPart();
    SetLong(state, brett_->Part(part).isSquare ? STATE_SYSTEM_FOCUSABLE | (focused ? STATE_SYSTEM_FOCUSED : 0)
                                               : STATE_SYSTEM_READONLY);
    return S_OK;
}

HRESULT BrettAccessible::get_accHelp(VARIANT, BSTR* help)
{
    *help = nullptr;
    return S_FALSE;
}

HRESULT BrettAccessible::get_accHelpTopic(BSTR* file, VARIANT, long* topic)
{
    *file = nullptr;
    *topic = 0;
    return S_FALSE;
}

HRESULT BrettAccessible::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut)
{
    *shortcut = nullptr;
    int part = 0;
    if (!PartOf(child, part)) {
        return E_INVALIDARG;
    }
    return part < 0 ? standard_->get_accKeyboardShortcut(child, shortcut) : S_FALSE;
}

HRESULT BrettAccessible::get_accFocus(VARIANT* child)
{
    if (brett_ == nullptr || GetFocus() != window_) {
        return Empty(child);
    }
    // Adding one turns a part into its child ID: part 0 becomes child 1, and -1, no framed square,
    // becomes CHILDID_SELF.
    SetLong(child, brett_->FocusedPart() + 1);
    return S_OK;
}

HRESULT BrettAccessible::get_accSelection(VARIANT* children)
{
    return Empty(children);
}

HRESULT BrettAccessible::get_accDefaultAction(VARIANT, BSTR* action)
{
    *action = nullptr;
    return S_FALSE;
}

HRESULT BrettAccessible::accSelect(long flags, VARIANT child)
{
    int part = 0;
    if (!PartOf(child, part)) {
        return E_INVALIDARG;
    }
    return part < 0 ? standard_->accSelect(flags, child) : DISP_E_MEMBERNOTFOUND;
}

HRESULT BrettAccessible::accLocation(long* left, long* top, long* width, long* height, VARIANT child)
{
    int part = 0;
    if (!PartOf(child, part)) {
        return E_INVALIDARG;
    }
    if (part < 0) {
        return standard_->accLocation(left, top, width, height, child);
    }
    RECT place = brett_->Part(part).place;
    // The part's place is in client coordinates, but the caller expects the screen's. The
    // rectangle is mapped as two points, its corners.
    MapWindowPoints(window_, HWND_DESKTOP, reinterpret_cast<POINT*>(&place), 2);
    *left = place.left;
    *top = place.top;
    *width = place.right - place.left;
    *height = place.bottom - place.top;
    return S_OK;
}

HRESULT BrettAccessible::accNavigate(long direction, VARIANT start, VARIANT* end)
{
    int part = 0;
    if (!PartOf(start, part)) {
        return E_INVALIDARG;
    }
    const LONG from = start.lVal;
    // Steps follow the child IDs, so the last square, 64, is followed by the first marker, 65.
    // Next from 72 gives 73 and previous from 1 gives 0; both fall outside the range and answer
    // empty, as do directions such as up or left from a part. From the board itself, other
    // directions go to the system's object.
    const LONG to = direction == NAVDIR_FIRSTCHILD && from == CHILDID_SELF  ? kFirstChild
                    : direction == NAVDIR_LASTCHILD && from == CHILDID_SELF ? kLastChild
                    : direction == NAVDIR_NEXT && from != CHILDID_SELF      ? from + 1
                    : direction == NAVDIR_PREVIOUS && from != CHILDID_SELF  ? from - 1
                                                                            : CHILDID_SELF;
    if (to >= kFirstChild && to <= kLastChild) {
        SetLong(end, to);
        return S_OK;
    }
    return from == CHILDID_SELF ? standard_->accNavigate(direction, start, end) : Empty(end);
}

HRESULT BrettAccessible::accHitTest(long left, long top, VARIANT* child)
{
    POINT point{left, top};
    RECT client;
    // The order counts: ScreenToClient converts the point in place and GetClientRect fills the
    // rectangle before PtInRect compares them.
    if (brett_ == nullptr || ScreenToClient(window_, &point) == FALSE || GetClientRect(window_, &client) == FALSE ||
        PtInRect(&client, point) == FALSE) {
        return Empty(child);
    }
    // A point inside the board but on no part gives -1 + 1 = 0, the board itself.
    SetLong(child, brett_->PartAt(point) + 1);
    return S_OK;
}

HRESULT BrettAccessible::accDoDefaultAction(VARIANT)
{
    return DISP_E_MEMBERNOTFOUND;
}

HRESULT BrettAccessible::put_accName(VARIANT, BSTR)
{
    return E_NOTIMPL;
}

HRESULT BrettAccessible::put_accValue(VARIANT, BSTR)
{
    return E_NOTIMPL;
}

}  // namespace velmar::win32
