#pragma once

#include <cstddef>

#include "board_view.h"
#include "resource_ids.h"

// The IDs by which the game and the end-to-end probe find the main window's
// controls, the info dialog's text, the Suchverlauf's controls and the
// context menu's commands.
namespace velmar::win32 {

// A control of the layout is this plus its Control.
inline constexpr int kFirstControlId = 100;
inline constexpr int kBrettId = 400;
inline constexpr int kLabel1Id = IDC_LABEL1;
// The Suchverlauf's window class and controls.
inline constexpr wchar_t kHistoryClass[] = L"VelmarSuchverlauf";
enum HistoryId : int {
    kHistoryStateId = 500,
    kHistoryNoticeId,
    kHistoryStepBackId,
    kHistoryStepId,
    kHistoryStepArrowsId,
    kHistoryGoToId,
    kHistoryCountersId,
    kHistoryBoardId,
    kHistoryStackId,
    kHistoryCodeId,
    kHistoryWhyId,
    kHistoryTriedId,
    kHistoryCopyId,
    kHistorySaveLogId,
    kHistorySavePictureId,
    kHistoryStepLabelId,
    kHistoryCountersLabelId,
    kHistoryBoardLabelId,
    kHistoryStackLabelId,
    kHistoryCodeLabelId,
    kHistoryWhyLabelId,
    kHistoryPositionLabelId,
    kHistoryPositionId,
    kHistoryStepForwardId,
    kHistorySubStepBackId,
    kHistorySubStepForwardId,
    kHistoryRunEndId,
    kHistorySliderId,
    kHistoryRecentLabelId,
    kHistoryRecentId,
    kHistoryLogSubStepsId,
    kHistorySearchLabelId,
    kHistorySearchId,
};
// The textbook pane inside the Suchverlauf, shown instead of Velmar's, and its controls.
inline constexpr wchar_t kLessonClass[] = L"VelmarLehrbuch";
enum LessonId : int {
    kLessonSearchLabelId = 600,
    kLessonSearchId,
    kLessonSizeLabelId,
    kLessonSizeId,
    kLessonSizeArrowsId,
    kLessonAllId,
    kLessonTitleId,
    kLessonStateId,
    kLessonNoticeId,
    kLessonSolveId,
    kLessonStopId,
    kLessonStepBackId,
    kLessonSubStepBackId,
    kLessonSubStepForwardId,
    kLessonStepForwardId,
    kLessonRunEndId,
    kLessonSliderId,
    kLessonStepLabelId,
    kLessonStepId,
    kLessonGoToId,
    kLessonPositionLabelId,
    kLessonPositionId,
    kLessonBoardLabelId,
    kLessonBoardId,
    kLessonTreeLabelId,
    kLessonTreeId,
    kLessonZoomOutId,
    kLessonZoomInId,
    kLessonCodeLabelId,
    kLessonCodeId,
    kLessonStackLabelId,
    kLessonStackId,
    kLessonWhyLabelId,
    kLessonWhyId,
    kLessonCountersLabelId,
    kLessonCountersId,
    kLessonComparisonLabelId,
    kLessonFirstLabelId,
    kLessonAllLabelId,
    kLessonComparisonId,
    kLessonCopyId,
    kLessonSaveLogId,
    kLessonLogSubStepsId,
    kLessonSaveGifId,
    kLessonGifTreeId,
    kLessonSaveTreeId,
    kLessonCopyLinkId,
};
// The comparison's headings, one above each of its columns, from this on.
inline constexpr int kLessonHeadingId = 700;
// Menu items and keys carry the command's index in the command table after this.
inline constexpr int kFirstCommandId = 2000;

constexpr int ControlId(Control control)
{
    return kFirstControlId + static_cast<int>(control);
}

constexpr int CommandId(std::size_t index)
{
    return kFirstCommandId + static_cast<int>(index);
}

}  // namespace velmar::win32
