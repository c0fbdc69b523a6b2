/*
 * Turns a recorded run into lines of JSON and back. Reading goes from file to text to parse, which
 * cuts the text into lines, hands the first to readHeader and each later one to readInput; the
 * first check that fails fills `problem`, and parse puts the name and line number in front. Later
 * lines depend on the header, since its frame count bounds theirs. Writing joins headerLine and
 * one inputLine per input, and kindNames serves both directions.
 */
#include "harness/Recording.h"

#include "app/CommandLine.h"
#include "app/Screens.h"

#include "engine/FileUtils.h"

#include <array>
#include <climits>
#include <cmath>
#include <string_view>

namespace {

// Lines are read into maps (the order of a line's fields does not matter to the reader, and a
// save of many keys is read in time that grows with its length); written in the fields' order.
using Json = nlohmann::json;
using Written = nlohmann::ordered_json;

constexpr long mostFrames = 100000000L;
constexpr long mostSeed = 2147483647L;
// Far beyond any screen, yet a point stays a number the game can work with.
constexpr double farthestPoint = 1e6;

// Ties a kind to the field and word that stand for it in a line: BACK_PRESSED is "host": "back".
// Reader and writer share the table, so a new kind needs an entry here, or nameOf falls back to
// the first one, "began".
struct KindName {
    Recording::Kind kind;
    const char* key;
    const char* name;
};
constexpr std::array<KindName, 7> kindNames{{
    {Recording::Kind::BEGAN, "phase", "began"},
    {Recording::Kind::MOVED, "phase", "moved"},
    {Recording::Kind::ENDED, "phase", "ended"},
    {Recording::Kind::CANCELLED, "phase", "cancelled"},
    {Recording::Kind::BACK_PRESSED, "host", "back"},
    {Recording::Kind::ENTER_BACKGROUND, "host", "background"},
    {Recording::Kind::ENTER_FOREGROUND, "host", "foreground"},
}};

// No line of a recording nests deeper than the header's save; a line of a million '[' is refused
// before the parser has to hold it.
constexpr int deepestNesting = 8;

// Counts brackets outside strings only, so a '[' within a text adds no depth. A backslash skips
// the character after it, which keeps an escaped quote from ending the string. Eight open brackets
// pass and the ninth is refused; whether they match is left to the parser.
bool tooDeep(std::string_view line) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepestNesting) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

bool isTouch(Recording::Kind kind) {
    return kind == Recording::Kind::BEGAN || kind == Recording::Kind::MOVED ||
           kind == Recording::Kind::ENDED || kind == Recording::Kind::CANCELLED;
}

const KindName& nameOf(Recording::Kind kind) {
    for (const KindName& k : kindNames)
        if (k.kind == kind) return k;
    return kindNames[0];
}

// Each check says what is wrong in `problem` and returns false.
bool wholeNumber(const Json& object, const char* key, long min, long max, long& out,
                 std::string& problem) {
    // is_number_integer holds for signed and unsigned values alike but not for 7.0, which is
    // refused.
    auto it = object.find(key);
    if (it == object.end() || !it->is_number_integer()) {
        problem = std::string("\"") + key + "\" is missing or not a whole number";
        return false;
    }
    // An unsigned value beyond the signed range is out of range either way.
    bool huge = it->is_number_unsigned() &&
                it->get<unsigned long long>() > static_cast<unsigned long long>(max);
    // A huge value is not converted, since it could wrap to a negative one; the 0 only fills the
    // variable, and `huge` alone decides the refusal.
    long long value = huge ? 0 : it->get<long long>();
    if (huge || value < min || value > max) {
        problem = std::string("\"") + key + "\" is not from " + std::to_string(min) + " to " +
                  std::to_string(max);
        return false;
    }
    out = static_cast<long>(value);
    return true;
}

bool point(const Json& object, const char* key, double limit, float& out, std::string& problem) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_number()) {
        problem = std::string("\"") + key + "\" is missing or not a number";
        return false;
    }
    double value = it->get<double>();
    // The limit is on the magnitude, so negative coordinates pass. The test is made on the double,
    // before the value is narrowed to a float.
    if (!std::isfinite(value) || std::fabs(value) > limit) {
        problem = std::string("\"") + key + "\" is out of range";
        return false;
    }
    out = static_cast<float>(value);
    return true;
}

bool readHeader(const Json& h, Recording& out, std::string& problem) {
    auto kind = h.is_object() ? h.find("purrzap") : h.end();
    if (!h.is_object() || kind == h.end() || !kind->is_string() || *kind != "recording") {
        problem = "not a recording (the first line names none)";
        return false;
    }
    long version = 0;
    // The version is settled before the other fields, so a recording in another format is reported
    // as such and not by some field it lacks.
    if (!wholeNumber(h, "version", 0, LONG_MAX, version, problem)) return false;
    if (version != Recording::version) {
        problem = "recording version " + std::to_string(version) + "; this build reads version " +
                  std::to_string(Recording::version);
        return false;
    }
    auto build = h.find("build");
    if (build == h.end() || !build->is_string()) {
        problem = "\"build\" is missing";
        return false;
    }
    if (build->get<std::string>() != Recording::thisBuild()) {
        problem =
            "recorded by build " + build->dump(-1, ' ', true, Json::error_handler_t::replace) +
            ", this is build \"" + Recording::thisBuild() + "\"; record it again with this one";
        return false;
    }
    out.build = build->get<std::string>();
    if (!wholeNumber(h, "seed", 0, mostSeed, out.seed, problem)) return false;
    auto start = h.find("start");
    if (start == h.end() || !start->is_string()) {
        problem = "\"start\" is missing";
        return false;
    }
    out.start = start->get<std::string>();
    std::string why;
    if (!Screens::isKnown(out.start, why)) {
        problem = "\"start\": " + why;
        return false;
    }
    auto size = h.find("frameSize");
    if (size == h.end() || !size->is_object()) {
        problem = "\"frameSize\" is missing";
        return false;
    }
    if (!point(*size, "width", 16384, out.frameSize.width, problem) ||
        !point(*size, "height", 16384, out.frameSize.height, problem))
        return false;
    // point bounds only the magnitude, so zero and negative sizes are caught here. Accepted sides
    // run from 16 to 16384.
    if (out.frameSize.width < 16 || out.frameSize.height < 16) {
        problem = "\"frameSize\" is smaller than 16x16";
        return false;
    }
    if (!wholeNumber(h, "frames", 0, mostFrames, out.frames, problem) ||
        !wholeNumber(h, "videoFrames", 0, mostFrames, out.videoFrames, problem))
        return false;
    auto invincible = h.find("invincible");
    if (invincible == h.end() || !invincible->is_boolean()) {
        problem = "\"invincible\" is missing or not true or false";
        return false;
    }
    out.invincible = invincible->get<bool>();
    auto save = h.find("save");
    if (save == h.end() || !save->is_object()) {
        problem = "\"save\" is missing or not an object";
        return false;
    }
    for (auto it = save->begin(); it != save->end(); ++it) {
        const Json& v = it.value();
        // The bounds fit the conversions in RunReplayer::restoreSave, which takes whole numbers as
        // int and others as float. The parser stores non-negative integers as unsigned, so those
        // get a test of their own: 3000000000 is compared with INT_MAX as it is and refused.
        bool usable = v.is_boolean() ||
                      (v.is_number_integer() && !v.is_number_unsigned() &&
                       v.get<long long>() >= INT_MIN && v.get<long long>() <= INT_MAX) ||
                      (v.is_number_unsigned() && v.get<unsigned long long>() <= INT_MAX) ||
                      (v.is_number_float() && std::isfinite(v.get<double>()) &&
                       std::fabs(v.get<double>()) <= 3.4e38);
        if (!usable) {
            problem = "\"save\": the value of " +
                      Json(it.key()).dump(-1, ' ', true, Json::error_handler_t::replace) +
                      " is not true, false or a number the save can hold";
            return false;
        }
    }
    out.save = *save;
    return true;
}

bool readInput(const Json& line, long previousFrame, long lastFrame, Recording::Input& out,
               std::string& problem) {
    if (!line.is_object()) {
        problem = "not a JSON object";
        return false;
    }
    if (!wholeNumber(line, "frame", 0, lastFrame, out.frame, problem)) return false;
    // Equal frames are fine, as several inputs can arrive in one frame. RunReplayer walks the list
    // in order and stops at the first input still to come, so one with a lower frame behind it
    // would be played late.
    if (out.frame < previousFrame) {
        problem = "frame " + std::to_string(out.frame) + " comes after frame " +
                  std::to_string(previousFrame);
        return false;
    }
    const KindName* found = nullptr;
    for (const KindName& k : kindNames) {
        auto it = line.find(k.key);
        // The loop runs to the end, so the last match counts: a line with both a valid "phase" and
        // a valid "host" is taken as the host event, whose entries come later in the table.
        if (it != line.end() && it->is_string() && it->get<std::string>() == k.name) found = &k;
    }
    if (found == nullptr) {
        problem = "neither a touch phase (began, moved, ended, cancelled) nor a host event (back, "
                  "background, foreground)";
        return false;
    }
    out.kind = found->kind;
    // Host events carry no point, so an "x", "y" or "id" on such a line is ignored.
    if (!isTouch(out.kind)) return true;
    if (!point(line, "x", farthestPoint, out.at.x, problem) ||
        !point(line, "y", farthestPoint, out.at.y, problem))
        return false;
    // Stays 0 when the line has no "id", which is how inputLine writes touch 0.
    out.touchId = 0;
    if (line.contains("id")) {
        long id = 0;
        if (!wholeNumber(line, "id", 0, INT_MAX, id, problem)) return false;
        out.touchId = static_cast<int>(id);
    }
    return true;
}

} // namespace

std::string Recording::thisBuild() {
    return CommandLine::version();
}

bool Recording::parse(const std::string& text, const std::string& name, Recording& out,
                      std::string& error) {
    // Starting afresh keeps inputs of an earlier recording from staying in `out`.
    out = Recording();
    std::string_view rest(text);
    long lineNumber = 0;
    std::string problem;
    auto fail = [&] {
        error = name + " line " + std::to_string(lineNumber) + ": " + problem;
        return false;
    };
    long previousFrame = 0;
    while (!rest.empty()) {
        std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        // Without a final newline the last line runs to the end of the text and nothing is left. A
        // closing newline leaves `rest` empty too, so it adds no line, whereas an empty line
        // further up is refused below.
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        ++lineNumber;
        if (lineNumber == 1 && line.size() > largestHeader) {
            problem = "longer than a recording's first line can be (" +
                      std::to_string(largestHeader) + " bytes)";
            return fail();
        }
        Json parsed =
            tooDeep(line) ? Json(Json::value_t::discarded) : Json::parse(line, nullptr, false);
        if (parsed.is_discarded()) {
            problem = line.empty() ? "an empty line" : "not a line of JSON";
            return fail();
        }
        if (lineNumber == 1) {
            if (!readHeader(parsed, out, problem)) return fail();
            continue;
        }
        Input input;
        // A finished run's inputs may reach its frame count itself. For one cut short the ceiling
        // is 100000000 - 600 = 99999400, so that framesToPlay, which adds the 600, stays within
        // mostFrames.
        long lastFrame = out.frames > 0 ? out.frames : mostFrames - framesAfterCutShort;
        if (!readInput(parsed, previousFrame, lastFrame, input, problem)) return fail();
        previousFrame = input.frame;
        out.inputs.push_back(input);
    }
    // Only an empty text gets here with no line counted; a header with no inputs after it is a
    // valid recording.
    if (lineNumber == 0) {
        error = name + ": empty, not a recording";
        return false;
    }
    return true;
}

bool Recording::read(const std::string& path, Recording& out, std::string& error) {
    std::string text;
    std::string problem;
    if (!engine::FileUtils::readFile(path, largestFile, text, problem)) {
        error = path + " " + problem;
        return false;
    }
    return parse(text, path, out, error);
}

namespace {
template <typename J> std::string dump(const J& j) {
    // Bytes that are not valid UTF-8 come out as the replacement character, where the default
    // handler would throw.
    return j.dump(-1, ' ', false, J::error_handler_t::replace);
}
} // namespace

std::string Recording::headerLine() const {
    Written header;
    header["purrzap"] = "recording";
    header["version"] = version;
    header["build"] = build;
    header["seed"] = seed;
    header["start"] = start;
    header["frameSize"] = {{"width", frameSize.width}, {"height", frameSize.height}};
    header["frames"] = frames;
    header["videoFrames"] = videoFrames;
    header["invincible"] = invincible;
    // The save goes last, written straight from its map: copied into the ordered header, every
    // key would be looked up again among all the others.
    std::string text = dump(header);
    // Drops the closing brace so that the save can be joined on as one more field, with the brace
    // put back after it: {"a":1} becomes {"a":1,"save":{}}. The comma is right because the header
    // has fields before it.
    text.pop_back();
    return text + ",\"save\":" + dump(save) + "}\n";
}

std::string Recording::inputLine(const Input& input) {
    const KindName& k = nameOf(input.kind);
    Written line;
    line["frame"] = input.frame;
    line[k.key] = k.name;
    if (isTouch(input.kind)) {
        line["x"] = input.at.x;
        line["y"] = input.at.y;
        if (input.touchId != 0) line["id"] = input.touchId;
    }
    return dump(line) + "\n";
}

std::string Recording::toText() const {
    std::string text = headerLine();
    for (const Input& input : inputs)
        text += inputLine(input);
    return text;
}

long Recording::framesToPlay() const {
    // A run cut short whose last input came at frame 480 plays 480 + 600 = 1080 frames, and one
    // with no inputs plays 600.
    if (frames > 0) return frames;
    return (inputs.empty() ? 0 : inputs.back().frame) + framesAfterCutShort;
}
