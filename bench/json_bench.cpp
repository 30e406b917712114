// Reading and writing speed of our JSON layer beside nlohmann::json (with ASCII-escaped output, as
// ours writes) and RapidJSON, on three generated inputs shaped like the usual public benchmark files
// and on the game's table assets. Throughput is counted in bytes of the input text for every
// library, so the MB/s figures compare directly.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>
#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "data/json/JToken.h"

namespace {

namespace json = ZOdirid::Data::Json;

// Deterministic choices from a fixed seed (standard distributions differ between libraries).
class Chooser {
public:
    // The same seed repeats the same sequence of draws, as the standard fixes the output of
    // mt19937_64.
    explicit Chooser(std::uint64_t seed) : engine_(seed) {}
    // Gives 0 to n - 1; n must not be zero.
    std::uint64_t Below(std::uint64_t n) { return engine_() % n; }
    // Keeps the top 53 bits of a draw, which a double holds exactly, and divides by 2^53 for a
    // fraction from 0 up to but not including 1. A draw of 2^63 becomes 0.5, so Between(41, 83)
    // gives 62.
    double Between(double low, double high) {
        return low + (high - low) * static_cast<double>(engine_() >> 11) / static_cast<double>(1ull << 53);
    }

private:
    std::mt19937_64 engine_;
};

// Encodes one code point in one to four bytes, with six bits in each continuation byte. U+3042
// becomes E3 81 82 and U+1F600 becomes F0 9F 98 80. Surrogates and values above U+10FFFF are not
// checked for; the ranges used by CjkText contain neither.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

void AppendFixed(std::string& out, double value, int decimals) {
    // Ample for the coordinates written here: -140.5 with 15 decimals takes 20 characters. The
    // error code of to_chars is not looked at, so a longer use needs a larger buffer.
    char buffer[64];
    out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals).ptr);
}

// Lower-case letters only, so the word can go between JSON quotes without escaping.
std::string Word(Chooser& choose, std::size_t length) {
    std::string word;
    for (std::size_t i = 0; i < length; ++i) word += static_cast<char>('a' + choose.Below(26));
    return word;
}

// Polygons of long-digit coordinates, about 2 MB, like the Canadian border file.
std::string GeoJson() {
    // 40 features of 1,400 points make 56,000 coordinate pairs, which account for nearly all of
    // the text.
    Chooser choose(20240101);
    std::string out = R"({"type":"FeatureCollection","features":[)";
    for (int feature = 0; feature < 40; ++feature) {
        if (feature > 0) out += ',';
        out += R"({"type":"Feature","properties":{"name":"Region )" + std::to_string(feature) +
               R"("},"geometry":{"type":"Polygon","coordinates":[[)";
        for (int point = 0; point < 1400; ++point) {
            if (point > 0) out += ',';
            out += '[';
            // Longitude comes before latitude, as GeoJSON orders a position.
            AppendFixed(out, choose.Between(-141.0, -52.0), 15);
            out += ',';
            AppendFixed(out, choose.Between(41.0, 83.0), 15);
            out += ']';
        }
        // Closes the ring, the coordinates, the geometry and the feature, in that order.
        out += "]]}}";
    }
    return out + "]}";
}

// An indented catalogue of events and performances, integers and short strings, about 1.7 MB.
std::string Catalogue() {
    Chooser choose(20240202);
    std::string out = "{\n    \"areaNames\": {\n";
    for (int area = 0; area < 300; ++area) {
        // The two escaped bytes are one accented letter in UTF-8, which gives the ASCII-escaping
        // writers something to escape. The hex escape ends at A8 only because the next letter, n,
        // is not a hex digit. The last entry gets no comma, since JSON forbids a trailing one.
        out += "        \"" + std::to_string(205705000 + area) + "\": \"" + Word(choose, 6) + " sc\xC3\xA8ne " +
               Word(choose, 5) + "\"" + (area < 299 ? ",\n" : "\n");
    }
    out += "    },\n    \"events\": {\n";
    for (int event = 0; event < 1500; ++event) {
        // Ids are 7 apart, and the performances below rely on the same step.
        const std::string id = std::to_string(138586000 + event * 7);
        out += "        \"" + id + "\": {\n            \"description\": null,\n            \"id\": " + id +
               ",\n            \"logo\": \"/images/UE0AAAAA" + Word(choose, 12) + "\",\n            \"name\": \"" +
               Word(choose, 8) + " " + Word(choose, 6) + "\",\n            \"subTopicIds\": [\n                " +
               std::to_string(337184000 + choose.Below(1000)) + ",\n                " +
               std::to_string(337184000 + choose.Below(1000)) + "\n            ],\n            \"topicIds\": [\n"
               "                " + std::to_string(324846000 + choose.Below(1000)) + "\n            ]\n        }" +
               (event < 1499 ? ",\n" : "\n");
    }
    out += "    },\n    \"performances\": [\n";
    for (int show = 0; show < 2200; ++show) {
        // Below(1500) * 7 always lands on an event written above: a draw of 3 gives 138586021, the
        // fourth one.
        out += "        {\n            \"eventId\": " + std::to_string(138586000 + choose.Below(1500) * 7) +
               ",\n            \"id\": " + std::to_string(339887000 + show) + ",\n            \"prices\": [\n";
        // One to three prices for each performance.
        const int prices = 1 + static_cast<int>(choose.Below(3));
        for (int price = 0; price < prices; ++price) {
            out += "                {\n                    \"amount\": " + std::to_string(choose.Below(200) * 250) +
                   ",\n                    \"seatCategoryId\": " + std::to_string(338937000 + choose.Below(500)) +
                   "\n                }" + (price < prices - 1 ? ",\n" : "\n");
        }
        // The ll suffix makes the product 64-bit; as a 32-bit int it would overflow from show 25
        // on.
        out += "            ],\n            \"start\": " + std::to_string(1372701600000 + show * 86400000ll) +
               ",\n            \"venueCode\": \"PLEYEL_PLEYEL\"\n        }" + (show < 2199 ? ",\n" : "\n");
    }
    return out + "    ]\n}\n";
}

// The length counts characters, not bytes. With the shares below a character averages 2.9 bytes,
// so 40 characters take about 116.
std::string CjkText(Chooser& choose, std::size_t length) {
    std::string text;
    for (std::size_t i = 0; i < length; ++i) {
        // Of ten equally likely values, 0 to 4 give an ideograph, 5 to 7 hiragana, 8 an ASCII
        // letter and 9 an emoji. The emoji lie above U+FFFF, so ASCII-escaped output needs a
        // surrogate pair for each.
        const std::uint64_t kind = choose.Below(10);
        if (kind < 5)
            AppendUtf8(text, static_cast<char32_t>(0x4E00 + choose.Below(0x5000)));
        else if (kind < 8)
            AppendUtf8(text, static_cast<char32_t>(0x3041 + choose.Below(0x56)));
        else if (kind < 9)
            text += static_cast<char>('a' + choose.Below(26));
        else
            AppendUtf8(text, static_cast<char32_t>(0x1F600 + choose.Below(0x40)));
    }
    return text;
}

// Status messages with Chinese and Japanese text, about 600 KB, like the social-network file.
std::string Messages() {
    Chooser choose(20240303);
    std::string out = R"({"statuses":[)";
    for (int message = 0; message < 600; ++message) {
        if (message > 0) out += ',';
        // These ids exceed 2^53, so a reader that kept them as doubles would lose their last
        // digits.
        const std::string id = std::to_string(505874924095815681ll + message * 1000);
        // In the raw strings, \n and \/ stay as two characters each. They are JSON escapes that
        // the parsers have to decode, not line breaks in the input.
        out += R"({"created_at":"Sun Aug 31 00:29:15 +0000 2014","id":)" + id + R"(,"id_str":")" + id +
               R"(","text":")" + CjkText(choose, 40 + choose.Below(60)) + R"(\n#)" + CjkText(choose, 6) +
               R"(","truncated":false,"in_reply_to_status_id":null,"user":{"id":)" +
               std::to_string(1186275104 + message) + R"(,"name":")" + CjkText(choose, 4) +
               R"(","screen_name":")" + Word(choose, 8) + R"(","description":")" + CjkText(choose, 30) +
               R"(","followers_count":)" + std::to_string(choose.Below(5000)) + R"(,"verified":false,)" +
               R"("profile_image_url":"http:\/\/pbs.twimg.com\/profile_images\/)" + Word(choose, 10) +
               R"(.jpeg"},"retweet_count":)" + std::to_string(choose.Below(100)) +
               R"(,"favorited":false,"entities":{"hashtags":[{"text":")" + CjkText(choose, 5) +
               R"(","indices":[0,6]}],"urls":[]},"lang":"ja"})";
    }
    return out + "]}";
}

// Binary mode keeps the bytes as they are on disk, so the sizes counted are exact. A file that
// cannot be opened yields an empty string, not an error.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Called after the timed loop, when the iteration count is final. The label rounds down to whole
// KiB.
void CountBytes(benchmark::State& state, const std::string& text) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.SetLabel(std::to_string(text.size() / 1024) + " KiB");
}

void OursParse(benchmark::State& state, const std::string& text) {
    // The parsed result is a temporary that dies within the iteration, so releasing it is part of
    // the measured time.
    for (auto _ : state) benchmark::DoNotOptimize(json::JToken::Parse(text));
    CountBytes(state, text);
}

void OursWrite(benchmark::State& state, const std::string& text) {
    // Parsed once outside the loop, so only the writing is timed; the other write benchmarks do
    // the same.
    const json::JTokenPtr tree = json::JToken::Parse(text);
    for (auto _ : state) benchmark::DoNotOptimize(tree->ToString());
    CountBytes(state, text);
}

// Formatted with one tab per level, as ToFormatString lays text out.
void OursWriteFormatted(benchmark::State& state, const std::string& text) {
    const json::JTokenPtr tree = json::JToken::Parse(text);
    for (auto _ : state) benchmark::DoNotOptimize(tree->ToFormatString());
    CountBytes(state, text);
}

void NlohmannParse(benchmark::State& state, const std::string& text) {
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text));
    CountBytes(state, text);
}

void NlohmannWrite(benchmark::State& state, const std::string& text) {
    const nlohmann::json tree = nlohmann::json::parse(text);
    // An indent of -1 gives compact output, and the final true escapes non-ASCII characters.
    for (auto _ : state) benchmark::DoNotOptimize(tree.dump(-1, ' ', true));
    CountBytes(state, text);
}

void NlohmannWriteFormatted(benchmark::State& state, const std::string& text) {
    const nlohmann::json tree = nlohmann::json::parse(text);
    // One tab per level, to match ToFormatString.
    for (auto _ : state) benchmark::DoNotOptimize(tree.dump(1, '\t', true));
    CountBytes(state, text);
}

void RapidJsonParse(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        // A new document in each iteration puts its allocation and release inside the measurement,
        // as in the other parse benchmarks.
        rapidjson::Document document;
        document.Parse(text.data(), text.size());
        benchmark::DoNotOptimize(document.IsObject());
    }
    CountBytes(state, text);
}

void RapidJsonWrite(benchmark::State& state, const std::string& text) {
    rapidjson::Document document;
    document.Parse(text.data(), text.size());
    for (auto _ : state) {
        // A new buffer each time makes its growth part of the cost, comparable to the other
        // libraries returning a new string.
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer, rapidjson::UTF8<>, rapidjson::ASCII<>> writer(buffer);
        document.Accept(writer);
        benchmark::DoNotOptimize(buffer.GetString());
    }
    CountBytes(state, text);
}

void RapidJsonWriteFormatted(benchmark::State& state, const std::string& text) {
    rapidjson::Document document;
    document.Parse(text.data(), text.size());
    for (auto _ : state) {
        rapidjson::StringBuffer buffer;
        rapidjson::PrettyWriter<rapidjson::StringBuffer, rapidjson::UTF8<>, rapidjson::ASCII<>> writer(buffer);
        // Replaces the default indent of four spaces with one tab.
        writer.SetIndent('\t', 1);
        document.Accept(writer);
        benchmark::DoNotOptimize(buffer.GetString());
    }
    CountBytes(state, text);
}

// Returns pairs of name and text, with the generated inputs first and then one for each .json file
// in the Tables directory. Without that directory only the three generated ones remain.
std::vector<std::pair<std::string, std::string>> Inputs() {
    std::vector<std::pair<std::string, std::string>> inputs = {
        {"GeoJson", GeoJson()}, {"Catalogue", Catalogue()}, {"Messages", Messages()}};
    const std::filesystem::path tables = std::filesystem::path(FK_SOURCE_ASSETS_DIR) / "Tables";
    if (std::filesystem::is_directory(tables)) {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(tables))
            if (entry.path().extension() == ".json") files.push_back(entry.path());
        // Directory iteration has no specified order, so sorting keeps the benchmark order stable
        // between runs.
        std::sort(files.begin(), files.end());
        for (const auto& file : files) inputs.emplace_back("Table/" + file.stem().string(), ReadFile(file));
    }
    return inputs;
}

// Benchmarks are registered while this constant is initialised, because the table names are known
// only at run time. All inputs are therefore generated and read even when a filter selects a
// single benchmark. The returned value serves only to initialise the constant.
const bool kRegistered = [] {
    using Run = void (*)(benchmark::State&, const std::string&);
    const std::pair<const char*, Run> runs[] = {
        {"Ours/Parse", OursParse},         {"Nlohmann/Parse", NlohmannParse}, {"RapidJson/Parse", RapidJsonParse},
        {"Ours/Write", OursWrite},         {"Nlohmann/Write", NlohmannWrite}, {"RapidJson/Write", RapidJsonWrite},
        {"Ours/WriteFormatted", OursWriteFormatted},
        {"Nlohmann/WriteFormatted", NlohmannWriteFormatted},
        {"RapidJson/WriteFormatted", RapidJsonWriteFormatted},
    };
    static const auto inputs = Inputs();
    // Grouping by input prints the libraries next to each other for the same text, under names
    // such as Ours/Parse/GeoJson. The three generated inputs alone give 27 benchmarks. The min
    // statistic appears only when a benchmark is run with more than one repetition.
    for (const auto& [input, text] : inputs)
        for (const auto& [name, run] : runs)
            benchmark::RegisterBenchmark((std::string(name) + "/" + input).c_str(), run, text)
                ->Unit(benchmark::kMillisecond)
                // The fastest repetition is the least disturbed by other work on a shared machine.
                ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
    return true;
}();

}  // namespace
