#pragma once

#include <cstdio>
#include <string>
#include <string_view>

// The little JSON the page is told in: objects of quoted texts, numbers,
// booleans and lists, written by hand so that the program carries no library.
namespace velmar::web::json {

inline std::string Quoted(std::string_view text)
{
    std::string json = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (c == '\n') {
            json += "\\n";
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04X", static_cast<unsigned>(c));
            json += escaped;
        } else {
            json += c;
        }
    }
    return json + '"';
}

inline std::string Field(std::string_view name, const std::string& value, bool last = false)
{
    return Quoted(name) + ":" + value + (last ? "" : ",");
}

inline std::string Bool(bool value)
{
    return value ? "true" : "false";
}

template <typename Items, typename Make>
std::string List(const Items& items, Make make)
{
    std::string json = "[";
    for (const auto& item : items) {
        json += (json.size() > 1 ? "," : "") + make(item);
    }
    return json + "]";
}

}  // namespace velmar::web::json
