/*
 * Writes and reads moments as UTC calendar text in whole seconds. Format splits a moment into its
 * date and time of day. Parse lets Scan check the shape of the text, then checks the calendar and
 * clock ranges itself before it computes the moment. Scan goes through the text once with
 * Scanner's steps and gives up at the first mismatch.
 */
#include "data/mapper/DateTimeText.h"

#include <cstdint>
#include <optional>
#include <stdexcept>

namespace ZOdirid::Data::Json {

namespace {

using namespace std::chrono;

// Puts zeros in front up to width, so 7 with width 2 gives "07"; a longer number is not cut.
void AppendDigits(std::string& out, std::int64_t value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) out.append(static_cast<std::size_t>(width) - digits.size(), '0');
    out += digits;
}

// Scans the general text field by field.
class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    void SkipSpace() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
    }
    bool AtEnd() const { return pos_ == text_.size(); }
    // On a mismatch the position stays, which lets Scan test for the optional seconds.
    bool Take(char c) {
        if (pos_ >= text_.size() || text_[pos_] != c) return false;
        ++pos_;
        return true;
    }
    // A number of min_digits to max_digits digits.
    std::optional<int> Number(std::size_t min_digits, std::size_t max_digits) {
        const std::size_t start = pos_;
        int value = 0;
        // Stops at max_digits even when more digits follow: from "123/" Number(1, 2) reads 12, and
        // the next Take('/') fails on the 3. Scan asks for four digits at most, so value cannot
        // overflow.
        while (pos_ < text_.size() && pos_ - start < max_digits && text_[pos_] >= '0' && text_[pos_] <= '9')
            value = value * 10 + (text_[pos_++] - '0');
        if (pos_ - start < min_digits) return std::nullopt;
        return value;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

struct Fields {
    int month = 0, day = 0, year = 0, hours = 0, minutes = 0, seconds = 0;
};

std::optional<Fields> Scan(std::string_view text) {
    Scanner scan(text);
    Fields f;
    scan.SkipSpace();
    const auto month = scan.Number(1, 2);
    if (!month || !scan.Take('/')) return std::nullopt;
    const auto day = scan.Number(1, 2);
    if (!day || !scan.Take('/')) return std::nullopt;
    const auto year = scan.Number(4, 4);
    if (!year) return std::nullopt;
    f.month = *month;
    f.day = *day;
    f.year = *year;
    scan.SkipSpace();
    // A date alone is complete; the time fields keep their zeros, which means midnight.
    if (scan.AtEnd()) return f;
    const auto hours = scan.Number(1, 2);
    if (!hours || !scan.Take(':')) return std::nullopt;
    const auto minutes = scan.Number(1, 2);
    if (!minutes) return std::nullopt;
    f.hours = *hours;
    f.minutes = *minutes;
    if (scan.Take(':')) {
        const auto seconds = scan.Number(1, 2);
        if (!seconds) return std::nullopt;
        f.seconds = *seconds;
    }
    scan.SkipSpace();
    if (!scan.AtEnd()) return std::nullopt;
    return f;
}

}  // namespace

std::string DateTimeText::Format(system_clock::time_point value) {
    // Rounds down, not toward zero: half a second before 1970 becomes -1 s, so the day is
    // 12/31/1969 and the rest is 86399 s, or 23:59:59. Rounding toward zero would give negative
    // times of day.
    const auto moment = floor<seconds>(value);
    const auto day = floor<days>(moment);
    const year_month_day date(day);
    const hh_mm_ss time(moment - day);
    std::string text;
    AppendDigits(text, static_cast<unsigned>(date.month()), 2);
    text += '/';
    AppendDigits(text, static_cast<unsigned>(date.day()), 2);
    text += '/';
    AppendDigits(text, static_cast<int>(date.year()), 4);
    text += ' ';
    AppendDigits(text, time.hours().count(), 2);
    text += ':';
    AppendDigits(text, time.minutes().count(), 2);
    text += ':';
    AppendDigits(text, time.seconds().count(), 2);
    return text;
}

system_clock::time_point DateTimeText::Parse(std::string_view text) {
    const std::optional<Fields> f = Scan(text);
    // After a failed scan the zeros serve only to build date; the test of f below then throws.
    const year_month_day date{year(f ? f->year : 0), month(f ? static_cast<unsigned>(f->month) : 0),
                              day(f ? static_cast<unsigned>(f->day) : 0)};
    // date.ok() refuses days such as 02/30 and must pass before date is turned into a moment.
    if (!f || !date.ok() || f->hours > 23 || f->minutes > 59 || f->seconds > 59)
        throw std::invalid_argument("String '" + std::string(text) + "' was not recognized as a valid DateTime.");
    const sys_seconds moment = sys_days(date) + hours(f->hours) + minutes(f->minutes) + seconds(f->seconds);
    // Compared in whole seconds, before the conversion to the clock's own unit could overflow. The
    // limits are rounded inward: with 64-bit nanoseconds the maximum is about 9223372036.85 s, so
    // 04/11/2262 23:47:16 passes and one second more throws.
    if (moment < ceil<seconds>(system_clock::time_point::min()) ||
        moment > floor<seconds>(system_clock::time_point::max()))
        throw std::overflow_error("The date and time '" + std::string(text) + "' lies outside the clock's range.");
    return time_point_cast<system_clock::duration>(moment);
}

}  // namespace ZOdirid::Data::Json
