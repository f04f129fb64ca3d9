#pragma once

#include <string>
#include <string_view>

/// The ICU id, such as "en" or "tr", of the language whose rules of letter case hold. Numbers are written
/// the same way in every culture.
std::string_view current_culture();
void set_current_culture(std::string_view locale);

// Texts are UTF-8.
std::string to_upper(std::string_view text, std::string_view locale = current_culture());
std::string to_lower(std::string_view text, std::string_view locale = current_culture());
std::string to_title_case(std::string_view text, std::string_view locale = current_culture());

/// Never looks into what it has put in, so `value` may itself contain `token`. An empty token matches
/// nothing.
std::string replace_all(std::string_view text, std::string_view token, std::string_view value);

/// Malformed bytes come out as U+FFFD.
std::u32string decode_utf8(std::string_view text);
