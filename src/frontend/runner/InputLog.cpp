#include "frontend/runner/InputLog.h"

#include "content/AdNetwork.h"
#include "frontend/runner/GameChoice.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <type_traits>

namespace frontend {

// Closing an advert is a flag on LoggedInput and no InputKind, so it does not pass through here.
void queueLogged(fc::World& world, const fc::InputEvent& e) {
    switch (e.kind) {
    case fc::InputKind::Tap: world.input().queueTap(e.position); break;
    case fc::InputKind::PointerDown: world.input().queuePointerDown(e.position); break;
    case fc::InputKind::PointerUp: world.input().queuePointerUp(e.position); break;
    case fc::InputKind::BackKey: world.input().queueBackKey(); break;
    }
}
namespace {
const std::vector<LoggedInput> kNone;

std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    std::string w;
    while (in >> w) out.push_back(w);
    return out;
}

template <typename T>
bool number(const std::string& s, T& out) {
    // from_chars stops at the first character that does not fit, so the end is compared too: "12x"
    // reads 12 and is still refused.
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    if constexpr (std::is_floating_point_v<T>)
        if (!std::isfinite(out)) return false;   // "nan" and "inf" name no place on the screen
    return ec == std::errc() && end == s.data() + s.size();
}

constexpr std::size_t kBytesPerMiB = std::size_t{1} << 20;
constexpr std::size_t kMostLogBytes = 64 * kBytesPerMiB;   // far more than hours of recorded play
constexpr double kMillisPerSecond = 1000;
constexpr std::size_t kHeaderQuoted = 40;   // characters of a foreign header a message shows
constexpr float kPixelSpan = 0.999f;        // a position lies inside its pixel

std::string formatFloat(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(v));
    return buf;
}
}   // namespace

namespace {
constexpr std::string_view kHeaderStart = "# fuseclash input log";
// The last line of a recorded log: a check of every line above it, so that a log cut short or
// edited (its header's seed, update order or games changed by hand) is refused, not played as
// another game.
constexpr std::string_view kEndStart = "# end of log, check ";
constexpr std::uint64_t kCheckStart = 14695981039346656037ull;   // 64-bit FNV-1a
constexpr std::uint64_t kCheckPrime = 1099511628211ull;
constexpr int kCheckDigits = 16;

std::uint64_t checkOf(std::uint64_t check, std::string_view bytes) {
    for (const char c : bytes) check = (check ^ static_cast<unsigned char>(c)) * kCheckPrime;
    return check;
}

std::string endLine(std::uint64_t check) {
    char hex[kCheckDigits + 1];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(check));
    return std::string(kEndStart) + hex;
}

// What is wrong with a byte of the line, or nothing: a NUL or another control byte would cut the
// line (and any message quoting it) short.
std::string controlByteIn(const std::string& line) {
    for (const char c : line)
        if (static_cast<unsigned char>(c) < ' ' && c != '\t') {
            char what[64];
            std::snprintf(what, sizeof what, "a control byte 0x%02x in the line, expected text",
                          static_cast<unsigned>(static_cast<unsigned char>(c)));
            return what;
        }
    return {};
}

// One item of the header, KEY VALUE, into `g`. Empty on success, otherwise what is wrong.
std::string readHeaderItem(const std::string& item, const std::string& key, const std::string& value, LogGame& g) {
    if (key == "seed") {
        if (!number(value, g.seed)) return "seed \"" + value + "\" is not a whole number";
    } else if (key == "battle" && value == "none") {
        g.battle.clear();
    } else if (key == "battle") {
        std::string why;
        auto picks = parsePickList(value, why);
        if (!picks) return "battle \"" + value + "\": " + why;
        g.battle = *picks;
    } else if (key == "games") {
        if (!number(value, g.games) || g.games < 1 || g.games > kMostGames)
            return "games \"" + value + "\" is not a count 1.." + std::to_string(kMostGames);
    } else if (key == "updates") {
        if (value != "shuffled" && value != "in order")
            return "updates \"" + value + "\", expected shuffled or in order";
        g.shuffledUpdates = value == "shuffled";
    } else if (key == "ads") {
        if (value != "mixed" && !content::adNetworkModeNamed(value)) return "ads \"" + value + "\" is unknown";
        g.ads = value == "mixed" ? "" : value;
    } else if (key == "save") {
        // the record's 32 bits as a whole number, bit 31 included
        std::uint32_t unlocks = 0;
        if (value != "none" && !number(value, unlocks))
            return "save \"" + value + "\", expected none or the unlocks 0..4294967295";
        g.savedUnlocks = value == "none" ? std::nullopt : std::optional<int>(static_cast<int>(unlocks));
    } else if (key == "from") {
        if (value != "autoplay" && value != "window" && value != "browser")
            return "from \"" + value + "\", expected autoplay, window or browser";
        g.source = value;
    } else {
        return "\"" + item + "\" is not part of a header";
    }
    return {};
}

// "seed 7, battle 4,5,6,7, games 1, ..." after "# fuseclash input log 2: ", each key once, the seed
// and the battle among them. Empty on success, otherwise what is wrong.
std::string readHeader(std::string_view items, LogGame& g) {
    bool seed = false, battle = false;
    std::vector<std::string> keys;
    std::size_t start = 0;
    while (start <= items.size()) {
        // items are separated by ", " (a battle's picks by a bare comma)
        std::size_t end = items.find(", ", start);
        if (end == std::string_view::npos) end = items.size();
        const std::string item(items.substr(start, end - start));
        if (item.empty()) return "an empty item in the header, expected KEY VALUE between the commas";
        const bool last = end == items.size();
        start = last ? items.size() + 1 : end + 2;
        const std::size_t space = item.find(' ');
        const std::string key = item.substr(0, space), value = space == std::string::npos ? "" : item.substr(space + 1);
        for (const std::string& earlier : keys)
            if (earlier == key) return "\"" + key + "\" comes twice in the header, expected each once";
        keys.push_back(key);
        if (std::string why = readHeaderItem(item, key, value, g); !why.empty()) return why;
        seed = seed || key == "seed";
        battle = battle || key == "battle";
    }
    if (!seed || !battle) return "the header names no seed or no battle";
    return {};
}
}   // namespace

std::string LogGame::headerLine() const {
    return "fuseclash input log " + std::to_string(InputLog::kFormat) + ": seed " + std::to_string(seed) + ", battle " +
           (battle.empty() ? std::string("none") : pickListText(battle)) + ", games " + std::to_string(games) +
           ", updates " + (shuffledUpdates ? "shuffled" : "in order") + ", ads " + (ads.empty() ? "mixed" : ads) +
           (savedUnlocks ? ", save " + std::to_string(static_cast<std::uint32_t>(*savedUnlocks)) : std::string()) +
           ", from " + source;
}

// A game with no recorded input is no error and gives the empty list. Otherwise the reference
// points into this log.
const std::vector<LoggedInput>& InputLog::game(int game) const {
    auto it = games_.find(game);
    return it == games_.end() ? kNone : it->second;
}

std::string InputLog::toText(const std::string& header) const {
    std::string out = "# " + header + "\n";
    for (auto& [g, events] : games_) {
        out += "game " + std::to_string(g) + "\n";
        for (auto& e : events) {
            out += std::to_string(e.frame);
            if (e.advertClosed) {
                out += " close\n";
                continue;
            }
            switch (e.event.kind) {
            case fc::InputKind::Tap: out += " tap "; break;
            case fc::InputKind::PointerDown: out += " down "; break;
            case fc::InputKind::PointerUp: out += " up "; break;
            case fc::InputKind::BackKey: out += " back\n"; continue;
            }
            out += formatFloat(e.event.position.x) + " " + formatFloat(e.event.position.y) + "\n";
        }
    }
    return out + endLine(checkOf(kCheckStart, out)) + "\n";
}

bool InputLog::writeFile(const std::string& path, const std::string& header, std::string& error) const {
    // Binary keeps line ends as a bare newline on each platform; an existing file is emptied.
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f) {
        error = path + ": cannot be written";
        return false;
    }
    f << toText(header);
    // Closing flushes what is still buffered, so a full disk shows up in the test below.
    f.close();
    if (!f) {
        error = path + ": writing failed";
        return false;
    }
    return true;
}

namespace {
// The first line of a recorded log; an older or newer format is not played as this one. A log of
// the format before carries no check and is still played (`checked` false). Empty on success,
// otherwise what is wrong.
std::string readHeaderLine(const std::string& line, LogGame& g, bool& checked) {
    const std::string versioned = std::string(kHeaderStart) + " " + std::to_string(InputLog::kFormat) + ": ";
    const std::string before = std::string(kHeaderStart) + " " + std::to_string(InputLog::kFormat - 1) + ": ";
    checked = line.rfind(versioned, 0) == 0;
    if (!checked && line.rfind(before, 0) != 0)
        return "an input log of another format (\"" + line.substr(0, kHeaderQuoted) + "\"), expected format " +
               std::to_string(InputLog::kFormat) + "; record it again with this build";
    return readHeader(std::string_view(line).substr((checked ? versioned : before).size()), g);
}

// The event of an event line's words after its frame (back, tap, down or up; close is read by the
// caller). Empty on success, otherwise what is wrong.
std::string readEvent(const std::vector<std::string>& w, int screenWidth, int screenHeight, fc::InputEvent& e) {
    if (w[1] == "back") {
        if (w.size() != 2) return "\"back\" takes no position";
        e.kind = fc::InputKind::BackKey;
        return {};
    }
    if (w[1] == "tap") e.kind = fc::InputKind::Tap;
    else if (w[1] == "down") e.kind = fc::InputKind::PointerDown;
    else if (w[1] == "up") e.kind = fc::InputKind::PointerUp;
    else return "event \"" + w[1] + "\" is unknown, expected tap, down, up, back or close";
    if (w.size() != 4) return w[1] + " needs x and y";
    float x = 0, y = 0;
    if (!number(w[2], x)) return w[1] + " x is \"" + w[2] + "\", expected a number";
    if (!number(w[3], y)) return w[1] + " y is \"" + w[3] + "\", expected a number";
    if (x < 0 || x > static_cast<float>(screenWidth - 1) + kPixelSpan)
        return w[1] + " x is " + w[2] + ", expected 0.." + std::to_string(screenWidth - 1);
    if (y < 0 || y > static_cast<float>(screenHeight - 1) + kPixelSpan)
        return w[1] + " y is " + w[3] + ", expected 0.." + std::to_string(screenHeight - 1);
    e.position = {x, y};
    return {};
}
}   // namespace

namespace {
// Reads a log line by line into `log`: the header, the game lines and their events, the end line
// with its check. Each step answers with what is wrong with the line, or nothing.
class LogReader {
public:
    LogReader(InputLog& log, int screenWidth, int screenHeight)
        : log_(log), screenWidth_(screenWidth), screenHeight_(screenHeight) {}

    std::string readLine(std::string line, int lineNo) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (std::string why = controlByteIn(line); !why.empty()) return why;
        if (ended_) {
            if (line.find_first_not_of(" \t") != std::string::npos)
                return "a line after the end line, expected the log to end there";
            return {};
        }
        if (line.rfind(kEndStart, 0) == 0) return readEndLine(line);
        check_ = checkOf(checkOf(check_, line), "\n");
        if (line.rfind(kHeaderStart, 0) == 0) return readHeaderAt(line, lineNo);
        const std::vector<std::string> w = words(line);
        if (w.empty() || w[0][0] == '#') return {};
        if (w[0] == "game") return readGameLine(line, w);
        return readEventLine(w);
    }

    // What is wrong with the log as a whole once every line is read, or nothing.
    [[nodiscard]] std::string readEnd() const {
        if (checked_ && !ended_)
            return "the log ends before its end line (cut short?), expected the log as it was recorded";
        if (!recordedIn_ && !anyGame_)
            return "holds no input log (empty, or only comments), expected a header line or a \"game K\" line";
        return {};
    }

    [[nodiscard]] const std::optional<LogGame>& recordedIn() const { return recordedIn_; }

private:
    std::string readEndLine(const std::string& line) {
        if (line != endLine(check_))
            return "the log does not match its check (edited or damaged), expected the log as it was recorded";
        ended_ = true;
        return {};
    }

    std::string readHeaderAt(const std::string& line, int lineNo) {
        if (lineNo != 1) return "a header line below the first, expected it only as the first line";
        LogGame g;
        if (std::string why = readHeaderLine(line, g, checked_); !why.empty()) return why;
        recordedIn_ = g;
        return {};
    }

    // "game K": the events below belong to game K, numbered upwards from 1.
    std::string readGameLine(const std::string& line, const std::vector<std::string>& w) {
        int g = 0;
        if (w.size() != 2 || !number(w[1], g) || g < 1)
            return "\"" + line + "\" is not a game line, expected \"game K\" with K >= 1";
        if (g <= game_)
            return "game " + w[1] + " comes after game " + std::to_string(game_) + ", expected increasing game numbers";
        game_ = g;
        lastFrame_ = 0;
        anyGame_ = true;
        return {};
    }

    // "FRAME EVENT ...", the frames of a game in order.
    std::string readEventLine(const std::vector<std::string>& w) {
        if (game_ == 0) return "an event before the first \"game K\" line";
        std::uint64_t frame = 0;
        if (!number(w[0], frame)) return "frame \"" + w[0] + "\" is not a whole number, expected a frame number";
        if (frame < lastFrame_)
            return "frame " + w[0] + " is before frame " + std::to_string(lastFrame_) + ", expected frames in order";
        lastFrame_ = frame;
        if (w.size() < 2) return "missing event after the frame, expected tap, down, up, back or close";
        if (w[1] == "close") {
            if (w.size() != 2) return "\"close\" takes no position";
            log_.addAdvertClosed(game_, frame);
            return {};
        }
        fc::InputEvent e{};
        if (std::string why = readEvent(w, screenWidth_, screenHeight_, e); !why.empty()) return why;
        log_.add(game_, frame, e);
        return {};
    }

    InputLog& log_;
    int screenWidth_, screenHeight_;
    int game_ = 0;   // of the events below; 0 before the first game line
    std::uint64_t lastFrame_ = 0;
    bool anyGame_ = false;
    bool checked_ = false, ended_ = false;   // a log that must end with its check, and one that has
    std::uint64_t check_ = kCheckStart;      // of the lines so far
    std::optional<LogGame> recordedIn_;
};
}   // namespace

std::optional<InputLog> InputLog::parse(const std::string& text, const std::string& fileName, int screenWidth,
                                        int screenHeight, std::string& error) {
    InputLog log;
    LogReader reader(log, screenWidth, screenHeight);
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        lineNo++;
        const std::string why = in.eof()
                                    ? "the last line has no line end, expected a log written to its end (cut short?)"
                                    : reader.readLine(line, lineNo);
        if (!why.empty()) {
            error = fileName + ":" + std::to_string(lineNo) + ": " + why + "; stopping";
            return std::nullopt;
        }
    }
    if (const std::string why = reader.readEnd(); !why.empty()) {
        error = fileName + ": " + why;
        return std::nullopt;
    }
    log.recordedIn_ = reader.recordedIn();
    return log;
}

std::optional<InputLog> InputLog::readFile(const std::string& path, int screenWidth, int screenHeight,
                                           std::string& error, std::chrono::milliseconds mostWait) {
    std::optional<std::string> text = readBounded(path, mostWait, error);
    if (!text) return std::nullopt;
    return parse(*text, path, screenWidth, screenHeight, error);
}

std::optional<std::string> InputLog::readBounded(const std::string& path, std::chrono::milliseconds mostWait,
                                                 std::string& error) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        error = path + ": is a folder, expected an input log";
        return std::nullopt;
    }
    // Opened without waiting for a writer, and read as it comes: a named pipe nobody writes to, or
    // one that never ends, is refused after a while, not waited on forever.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = path + ": cannot be read";
        return std::nullopt;
    }
    const auto deadline = std::chrono::steady_clock::now() + mostWait;
    std::string text;
    char chunk[1 << 16];
    bool ended = false, failed = false, late = false;
    while (!ended && !failed && !late && text.size() <= kMostLogBytes) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd ready{fd, POLLIN, 0};
        const int n = ::poll(&ready, 1, static_cast<int>(std::max<std::int64_t>(0, left.count())));
        if (n == 0) {
            late = true;
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        const ssize_t got = n < 0 ? -1 : ::read(fd, chunk, sizeof chunk);
        if (got > 0) text.append(chunk, static_cast<std::size_t>(got));
        else if (got == 0) ended = true;   // the end of the file, or the pipe's writer has gone
        else if (errno != EAGAIN && errno != EINTR) failed = true;
    }
    ::close(fd);
    if (failed) {
        error = path + ": cannot be read";
        return std::nullopt;
    }
    if (text.size() > kMostLogBytes) {
        error = path + ": longer than " + std::to_string(kMostLogBytes / kBytesPerMiB) + " MiB, not an input log";
        return std::nullopt;
    }
    if (late) {
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%.1f", static_cast<double>(mostWait.count()) / kMillisPerSecond);
        error =
            path + ": not read to its end within " + seconds + " s (a pipe nobody writes to?), expected an input log";
        return std::nullopt;
    }
    return text;
}

}   // namespace frontend
