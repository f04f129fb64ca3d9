#pragma once

#include <string>
#include <string_view>

// Texts are UTF-8. `locale` is an ICU id such as "en" or "tr".
std::string to_upper(std::string_view text, std::string_view locale);
std::string to_lower(std::string_view text, std::string_view locale);
std::string to_title_case(std::string_view text, std::string_view locale);

/// Malformed bytes come out as U+FFFD.
std::u32string decode_utf8(std::string_view text);
