/*
 * Turns the words of a script into a Condition that can be asked repeatedly. ParseCondition looks
 * the first word up with FindSubject. A known kind goes to Presence, which asks whether such a
 * thing is there; other words go to Comparison, as a path into the reported state with a relation
 * and a value. The closures query the driver afresh on each call, so it must outlive the
 * Condition.
 */
#include "drive/condition.h"

#include "drive/reports.h"

namespace quorral::drive {
namespace {

using Names = std::vector<std::string>;

/// A list of the things of one kind that there are now, and how to find one of them.
struct Subject {
    std::function<Names()> list;
    /// Without it, a name must equal one of the list.
    std::function<bool(const std::string&)> has = {};
};

// An empty part would match every text, but Presence passes on only names that are not empty.
bool AnyHolds(const Names& texts, const std::string& part) {
    return std::any_of(texts.begin(), texts.end(),
                       [&](const std::string& text) { return text.find(part) != text.npos; });
}

template <class Items>
Names NamesOf(const Items& items) {
    Names names;
    for (const auto& item : items) names.push_back(item.name);
    return names;
}

std::optional<Subject> FindSubject(Driver& driver, std::string_view kind) {
    // The lambdas below outlive this call and capture by reference, so they may use only what
    // lives with the driver. A local copy of the list would be gone by the time they run.
    const Names& urls = driver.Device().device.openedUrls;
    if (kind == "scene") return Subject{[&] { return driver.SceneNames(); }};
    if (kind == "window") return Subject{[&] { return driver.Windows(); }};
    if (kind == "overflow") return Subject{[&] { return driver.OverflowingTexts(); }};
    if (kind == "stray-hand") return Subject{[&] { return driver.StrayHands(); }};
    if (kind == "sound") return Subject{[&] { return driver.Device().sound.played; }};
    if (kind == "event") return Subject{[&] { return NamesOf(driver.Device().analytics.routed); }};
    if (kind == "url") {
        return Subject{[&] { return urls; }, [&](auto& part) { return AnyHolds(urls, part); }};
    }
    if (kind == "text") {
        return Subject{[&] { return driver.Texts(); },
                       [&](auto& part) { return driver.HasText(part); }};
    }
    if (kind == "hint") {
        return Subject{[&] { return driver.Hints(); },
                       [&](auto& name) { return driver.HasHint(name); }};
    }
    if (kind == "target") {
        return Subject{[&] { return NamesOf(driver.Targets()); },
                       [&](auto& name) { return driver.HasTarget(name); }};
    }
    return std::nullopt;
}

/// Without a name, any one of the kind will do.
Condition Presence(const Subject& subject, const std::string& name, bool wanted) {
    // Copies the subject and the name, since the condition is asked after both are gone.
    // "no-window" holds while no window is open at all; "no-window Shop" holds while none is named
    // Shop, whatever else is open.
    const auto isPresent = [=] {
        if (!name.empty() && subject.has) return subject.has(name);
        const Names names = subject.list();
        return name.empty() ? !names.empty() : std::count(names.begin(), names.end(), name) > 0;
    };
    return {[=] { return isPresent() == wanted; }, [=] { return Json(subject.list()).dump(); }};
}

/// The value at a dotted path of the state, as text; none while there is no such value.
std::optional<std::string> StateValue(Driver& driver, std::string path) {
    // "a.b" becomes the JSON pointer "/a/b".
    std::replace(path.begin(), path.end(), '.', '/');
    const Json::json_pointer pointer('/' + path);
    const Json state = ReportState(driver);
    if (!state.contains(pointer)) return std::nullopt;
    const Json& value = state.at(pointer);
    // A string is taken as it is, because dump would put quotes around it. A null that is present
    // gives the text "null", which differs from having no value.
    return value.is_string() ? value.get<std::string>() : value.dump();
}

/// Whole numbers of any size compare as numbers, and all else as text.
std::strong_ordering Compare(const std::string& actual, const std::string& expected) {
    // Both sides must parse to compare as numbers: 10 is then greater than 9, while as text "10"
    // comes before "9".
    const auto left = BigInt::Parse(actual);
    const auto right = BigInt::Parse(expected);
    return left && right ? *left <=> *right : actual <=> expected;
}

Condition Comparison(Driver& driver, const std::string& path, Words& words) {
    static const std::map<std::string, bool (*)(std::partial_ordering)> Relations{
        {"==", std::is_eq}, {"!=", std::is_neq},  {"<", std::is_lt},
        {">", std::is_gt},  {"<=", std::is_lteq}, {">=", std::is_gteq}};
    // A missing word and an unknown relation both end at the error below; the test for emptiness
    // keeps Next from being called with nothing left.
    const auto relation = words.IsEmpty() ? Relations.end() : Relations.find(words.Next());
    if (relation == Relations.end()) {
        throw DriverError(fmt::format("'{}' is no condition, and no comparison follows it", path));
    }
    // The iterator stays valid in the closure because the map is static and constant. The expected
    // value is taken from the words now, not when the condition is asked.
    return {[&driver, path, relation, expected = words.Rest()] {
                const auto actual = StateValue(driver, path);
                // Without a value at the path no relation holds, not even "!=".
                return actual && relation->second(Compare(*actual, expected));
            },
            [&driver, path] { return StateValue(driver, path).value_or("no such value"); }};
}

}

Condition ParseCondition(Driver& driver, Words& words, double* timeout) {
    // Must run before Rest, which would take the number into the name or the expected value.
    // Without a number the caller's timeout stays as it was.
    const auto takeTimeout = [&](std::size_t wordsNeeded) {
        if (timeout) *timeout = words.LastNumber(wordsNeeded).value_or(*timeout);
    };
    std::string first = words.Next();
    const bool negated = first.starts_with("no-");
    const std::string kind = negated ? first.substr(3) : first;
    if (const auto subject = FindSubject(driver, kind)) {
        // A text needs one word for itself, so a lone number after "text" is the text to look for.
        // The other kinds can do without a name.
        takeTimeout(kind == "text" ? 1 : 0);
        return Presence(*subject, words.IsEmpty() ? "" : words.Rest(), !negated);
    }
    // The optional word "state" lets a path begin with a name that is also a kind, such as
    // "scene". A "no-" before anything but a kind is not a negation and stays part of the path.
    if (first == "state") first = words.Next();
    // The relation and the expected value are the two words that a comparison cannot spare.
    takeTimeout(2);
    return Comparison(driver, first, words);
}

}
