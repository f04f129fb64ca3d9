#pragma once

#include <locale>
#include <string>

/// While it lives, the process's locale writes numbers as much of Europe does, 1.234,5, and then the one
/// before it is back, so that the tests that follow in the same process are not written in it.
class DecimalComma {
public:
    DecimalComma() : before_(std::locale::global(std::locale(std::locale::classic(), new Punctuation))) {}
    ~DecimalComma() { std::locale::global(before_); }
    DecimalComma(const DecimalComma&) = delete;
    DecimalComma& operator=(const DecimalComma&) = delete;

private:
    struct Punctuation : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };

    std::locale before_;
};
