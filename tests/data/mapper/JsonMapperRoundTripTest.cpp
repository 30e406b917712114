/*
 * Sends values of many types through JsonMapper and back, checking both the exact JSON text and
 * what reading it gives. RoundTrip joins the two steps: Written wraps the value in a Holder and
 * makes the text, ReadBack parses it, and the outcome becomes one string that a table row can
 * compare. The table therefore also pins the cases that reading refuses, with their messages. The
 * last test maps Tuning without a Holder, because there the type's own declaration and default
 * values matter.
 */
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/json/support/ErrorText.h"
#include "data/mapper/support/Records.h"

namespace mapper_test {
namespace {

using json_test::ErrorText;
using std::chrono::system_clock;

// What writing the value as member "v" gives, and whether reading that text gives the value back.
template <class T>
std::string RoundTrip(const T& value) {
    // ToJson refuses a bare number or string at the top level, so the value travels as the member
    // of an object.
    const std::string json = Written(value);
    // Stays empty when ReadBack throws, since the assignment below is then not reached; the return
    // line uses it only after "no error".
    std::string read;
    const std::string error = ErrorText([&] { read = ReadBack<T>(json) == value ? "reads back" : "reads otherwise"; });
    return json + " " + (error == "no error" ? read : "fails: " + error);
}

// Builds the moment from a UTC calendar date plus a time of day, independent of the machine's time
// zone. It holds whole seconds, as fine as the expected text goes: 13:05:09 has no place for a
// fraction.
system_clock::time_point Moment(int y, unsigned m, unsigned d, int hh, int mm, int ss) {
    using namespace std::chrono;
    return sys_days(year(y) / month(m) / day(d)) + hours(hh) + minutes(mm) + seconds(ss);
}

// 200 doesn't fit a signed byte, where its bits would mean -56, so the unsigned underlying type
// has to be kept. Without declared member names a dictionary key is written as "200", while
// Color::Red becomes "Red".
enum class Small : std::uint8_t { A = 200 };
// Written through its unsigned 64-bit pattern, -1 becomes 2^64 - 1 = 18446744073709551615, and
// reading has to turn that back into -1.
enum class Wide : std::int64_t { Minus = -1 };

struct Point {
    std::int32_t x = 0;
    std::string label;
    static void Fields(MemberVisitor& visitor) {
        visitor.Field("x", &Point::x);
        visitor.Field("label", &Point::label);
    }
    // RoundTrip compares with ==, for a single Point as well as for a std::vector of them.
    bool operator==(const Point&) const = default;
};

TEST(JsonMapper, RoundTripsEachMemberTypeOrFailsAsTheImportersPredict) {
    struct Case {
        const char* what;
        // Each row has its own T, so the call to RoundTrip is wrapped to give all rows one type.
        std::function<std::string()> run;
        std::string result;
    };
    // The look of a number decides the type it is read as, before the member's type counts.
    // 5000000000 is read as a long, which an unsigned 64-bit member refuses, while
    // 18446744073709551615 is too big for a long and reads back. Likewise 1.5 is read as a float,
    // which a double member refuses, but 1E+40 exceeds the float range and reads back. The decimal
    // 3.0 is written as 3 and returns through the conversion from int.
    const Case cases[] = {
        {"string", [] { return RoundTrip(std::string("h\xC3\xA9\"")); }, R"({"v":"h\u00E9\""} reads back)"},
        {"bool", [] { return RoundTrip(true); }, R"({"v":true} reads back)"},
        {"character", [] { return RoundTrip(u'\u00E9'); }, R"({"v":"\u00E9"} reads back)"},
        {"lone surrogate character", [] { return RoundTrip(u'\xD800'); }, R"({"v":"\uD800"} reads back)"},
        {"8-bit signed", [] { return RoundTrip(std::int8_t{-128}); }, R"({"v":-128} reads back)"},
        {"8-bit unsigned", [] { return RoundTrip(std::uint8_t{255}); }, R"({"v":255} reads back)"},
        {"16-bit signed", [] { return RoundTrip(std::int16_t{-32768}); }, R"({"v":-32768} reads back)"},
        {"16-bit unsigned", [] { return RoundTrip(std::uint16_t{65535}); }, R"({"v":65535} reads back)"},
        {"32-bit signed", [] { return RoundTrip(std::numeric_limits<std::int32_t>::min()); },
         R"({"v":-2147483648} reads back)"},
        {"32-bit unsigned above the signed range, read as a long",
         [] { return RoundTrip(std::uint32_t{4000000000}); }, R"({"v":4000000000} reads back)"},
        {"64-bit signed within 32 bits, widened", [] { return RoundTrip(std::int64_t{-5}); }, R"({"v":-5} reads back)"},
        {"64-bit signed", [] { return RoundTrip(std::int64_t{5000000000}); }, R"({"v":5000000000} reads back)"},
        {"64-bit unsigned within 32 bits", [] { return RoundTrip(std::uint64_t{7}); }, R"({"v":7} reads back)"},
        {"64-bit unsigned read as a signed long: no importer",
         [] { return RoundTrip(std::uint64_t{5000000000}); },
         R"({"v":5000000000} fails: Can't assign value '5000000000' (type long) to type unsigned long)"},
        {"64-bit unsigned above the signed range", [] { return RoundTrip(std::numeric_limits<std::uint64_t>::max()); },
         R"({"v":18446744073709551615} reads back)"},
        {"float", [] { return RoundTrip(1.5f); }, R"({"v":1.5} reads back)"},
        {"whole float", [] { return RoundTrip(3.0f); }, R"({"v":3.0} reads back)"},
        {"double read as a float: no importer", [] { return RoundTrip(1.5); },
         R"({"v":1.5} fails: Can't assign value '1.5' (type float) to type double)"},
        {"double beyond the float range", [] { return RoundTrip(1e40); }, R"({"v":1E+40} reads back)"},
        {"whole decimal, through its conversion from int", [] { return RoundTrip(3.0L); }, R"({"v":3} reads back)"},
        {"decimal fraction read as a float: no importer", [] { return RoundTrip(2.5L); },
         R"({"v":2.5} fails: Can't assign value '2.5' (type float) to type long double)"},
        {"date and time", [] { return RoundTrip(Moment(2020, 1, 31, 13, 5, 9)); },
         R"({"v":"01/31/2020 13:05:09"} reads back)"},
        {"enumeration over 16 bits", [] { return RoundTrip(Color::Green); }, R"({"v":2} reads back)"},
        {"enumeration over 8 unsigned bits", [] { return RoundTrip(Small::A); }, R"({"v":200} reads back)"},
        {"enumeration over 64 bits, written unsigned", [] { return RoundTrip(Wide::Minus); },
         R"({"v":18446744073709551615} reads back)"},
        {"nullable with a value", [] { return RoundTrip(std::optional<std::int32_t>(5)); }, R"({"v":5} reads back)"},
        {"nullable without a value", [] { return RoundTrip(std::optional<std::int32_t>()); },
         R"({"v":null} reads back)"},
        {"list", [] { return RoundTrip(std::vector<std::int32_t>{1, 2, 3}); }, R"({"v":[1,2,3]} reads back)"},
        {"list of bools", [] { return RoundTrip(std::vector<bool>{true, false}); },
         R"({"v":[true,false]} reads back)"},
        {"list of doubles read as floats", [] { return RoundTrip(std::vector<double>{0.5}); },
         R"({"v":[0.5]} fails: Can't assign value '0.5' (type float) to type double)"},
        {"array", [] { return RoundTrip(std::array<std::string, 2>{"a", "b"}); }, R"({"v":["a","b"]} reads back)"},
        {"dictionary with integer keys",
         [] { return RoundTrip(std::map<std::int32_t, std::string>{{2, "b"}, {1, "a"}}); },
         R"({"v":{"1":"a","2":"b"}} reads back)"},
        {"dictionary with named enumeration keys",
         [] { return RoundTrip(std::map<Color, std::int32_t>{{Color::Red, 1}}); },
         R"({"v":{"Red":1}} reads back)"},
        {"dictionary with unnamed enumeration keys", [] { return RoundTrip(std::map<Small, bool>{{Small::A, true}}); },
         R"({"v":{"200":true}} reads back)"},
        {"unordered dictionary", [] { return RoundTrip(std::unordered_map<std::string, std::uint8_t>{{"k", 9}}); },
         R"({"v":{"k":9}} reads back)"},
        {"record", [] { return RoundTrip(Point{4, "p"}); }, R"({"v":{"x":4,"label":"p"}} reads back)"},
        {"list of records", [] { return RoundTrip(std::vector<Point>{{1, "a"}, {2, ""}}); },
         R"({"v":[{"x":1,"label":"a"},{"x":2,"label":""}]} reads back)"},
    };
    // EXPECT_EQ lets the remaining rows run after a mismatch, and what names the row that failed.
    for (const Case& c : cases) EXPECT_EQ(c.run(), c.result) << c.what;
}

// A data asset declares its fields through a plain FieldVisitor; the mapper reads that declaration.
struct Tuning {
    std::int32_t level = 1;
    double speed = 2.5;
    std::string title = "t";
    std::vector<std::vector<std::int64_t>> waves;
    static void Fields(FieldVisitor& visitor) {
        visitor.Field("level", &Tuning::level);
        visitor.Field("speed", &Tuning::speed);
        visitor.Field("title", &Tuning::title);
        visitor.Field("waves", &Tuning::waves);
    }
};

TEST(JsonMapper, MapsATypeDeclaredThroughAPlainFieldVisitor) {
    Tuning tuning;
    tuning.waves = {{1, 2}, {}, {5000000000}};
    const std::string json = JsonMapper::ToJson(tuning, false);
    EXPECT_EQ(json, R"({"level":1,"speed":2.5,"title":"t","waves":[[1,2],[],[5000000000]]})");

    // speed has to be absent here: a value such as 2.5 would make the whole read throw, as the
    // last check shows. The small numbers in waves are widened to 64 bits.
    const Tuning read = JsonMapper::ToObject<Tuning>(R"({"level":7,"title":"x","waves":[[3],[4,5]]})");
    EXPECT_EQ(read.level, 7);
    EXPECT_EQ(read.speed, 2.5) << "a member the text does not set keeps the constructor's value";
    EXPECT_EQ(read.title, "x");
    EXPECT_EQ(read.waves, (std::vector<std::vector<std::int64_t>>{{3}, {4, 5}}));
    // 2.5 arrives as a float here too, so declaring through a plain FieldVisitor leaves the import
    // rules of the table in force.
    EXPECT_EQ(ErrorText([] { JsonMapper::ToObject<Tuning>(R"({"speed":2.5})"); }),
              "Can't assign value '2.5' (type float) to type double");
}

}  // namespace
}  // namespace mapper_test
