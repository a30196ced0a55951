#pragma once
// Stored texts as a spreadsheet or a page shows them: code page 437 converted to UTF-8.
#include <string>
#include <string_view>

namespace stats {

// The text without its trailing blanks, in UTF-8. Zero bytes (a field never typed into) count
// as blanks here, as they show on the screen.
std::string ShownText(std::string_view stored);
void AppendShownText(std::string& out, std::string_view stored);

// The text whole, every byte converted, a zero byte kept as U+0000.
std::string RawText(std::string_view stored);
void AppendRawText(std::string& out, std::string_view stored);

// A figure or total as a number in its shortest form: 7, -3, 2.5, 0.64.
std::string NumberText(double value);

}  // namespace stats
