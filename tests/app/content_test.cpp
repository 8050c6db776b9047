// Checks the whole game's templates, windows and translations against what names them.
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "bets/bets_manager.h"
#include "core/config/config_manager.h"
#include "core/windows/windows_manager.h"
#include "drive/saves.h"
#include "engine/assets/sprite.h"
#include "engine/locale/localization.h"
#include "engine/scene/scenes.h"
#include "locations/chat/chat_manager.h"
#include "locations/dialogs/dialogs_config.h"
#include "locations/progress/location_controller.h"
#include "secret_room/rps/rps_config.h"
#include "support/main_screen_test.h"

namespace quorral {
namespace {

using testing::IsEmpty;
using Names = std::set<std::string>;
using Terms = std::map<std::string, std::string>;

const std::string WindowsFolder = std::string(WindowsManager::DefaultLoadPath) + "/";

std::string Asset(const std::string& path) {
    return GetHost().assets.Read(path).value();
}

/// The resource paths of all templates.
Names TemplatePaths() {
    Names paths;
    for (const std::filesystem::path file : GetHost().assets.List("templates")) {
        // The folder and the extension go: "templates/Scenes/Main.xml" becomes "Scenes/Main", the
        // form that Instantiate and Template::Find take.
        paths.insert(file.lexically_relative("templates").replace_extension());
    }
    paths.erase("Styles");
    return paths;
}

Terms TermsOf(const std::string& language) {
    return Document::Parse(Asset("locale/" + language + ".json")).As<Terms>(language);
}

/// Calls `take` with what stands before each quoted text on its line, and with that text.
void ForEachQuoted(const std::string& text, const auto& take) {
    for (std::string_view line : Split(text, '\n')) {
        if (line.starts_with("#include") || line.starts_with("//")) continue;
        for (auto open = line.find('"'); open != line.npos; open = line.find('"')) {
            const auto close = line.find('"', open + 1);
            if (close == line.npos) break;
            take(line.substr(0, open), line.substr(open + 1, close - open - 1));
            // What stands before the next text therefore starts after this closing quote, which
            // lets the caller recognise an attribute by the end of that part.
            line.remove_prefix(close + 1);
        }
    }
}

void AddQuoted(const std::string& text, Names& names) {
    ForEachQuoted(text, [&](std::string_view, std::string_view quoted) {
        // A list such as "one,two" counts as naming both.
        for (const auto item : Split(quoted, ',')) names.emplace(item);
    });
}

/// Every quoted text of the game's code and configuration.
Names QuotedInCodeAndConfig() {
    Names names;
    // Reads the sources from disk, so the test needs the source tree where QUORRAL_SOURCE_FOLDER
    // points.
    for (const auto& file : std::filesystem::recursive_directory_iterator(QUORRAL_SOURCE_FOLDER)) {
        if (!file.is_regular_file()) continue;
        std::ifstream stream(file.path());
        AddQuoted({std::istreambuf_iterator<char>(stream), {}}, names);
    }
    for (const std::string& file : GetHost().assets.List("config")) AddQuoted(Asset(file), names);
    return names;
}

/// Whether it is that name, or the pattern of a family such as "Phrases/Click_{0}" that has it.
bool Covers(const std::string& pattern, const std::string& name) {
    const auto placeholder = pattern.find('{');
    if (placeholder == pattern.npos) return name == pattern;
    // Only the part before the placeholder is compared: "Prefabs/Rooms/Room_{}" covers
    // "Prefabs/Rooms/Room_7". It has to contain a slash, as otherwise a pattern such as "{0}"
    // would have an empty prefix and cover every name.
    return pattern.find('/') < placeholder && name.starts_with(pattern.substr(0, placeholder));
}

bool LooksLikeAName(const std::string& text) {
    static const std::regex name(R"([A-Z]\w+(/[\w{}]+)+)");
    // The regex wants a capital first, two or more characters before the first slash and no
    // spaces, so "Phrases/Click_{0}" passes and "and/or" does not.
    return text.find('/') != text.npos && std::regex_match(text, name);
}

// The result is a set, so a translation may reorder or repeat its placeholders without counting as
// different.
Names PlaceholdersOf(const std::string& text) {
    static const std::regex placeholder(R"(\{\d+\}|<sprite=\d+>)");
    return {std::sregex_token_iterator(text.begin(), text.end(), placeholder), {}};
}

/// Builds templates together with those that their fields name, and notes all that this reaches.
struct TemplateWalk {
    void Build(const std::string& path, Node& surroundings) {
        Node& holder = surroundings.AddChild();
        // Inactive, so that no hook runs without the set-up that its feature would give it.
        holder.SetActive(false);
        // A template that cannot be built fails the test by name and the walk goes on. It is not
        // noted as reached, since Follow runs only after Instantiate has returned.
        try {
            Follow(path, Instantiate(path, holder));
        } catch (const std::exception& error) {
            ADD_FAILURE() << path << ": " << error.what();
        }
    }

    void Follow(const std::string& path, Node& tree) {
        // Each template is followed once, which also ends the walk where templates name each other
        // in a circle.
        if (!reached.insert(path).second) return;
        ForEachQuoted(Asset("templates/" + path + ".xml"), [&](auto attribute, auto value) {
            const std::string other(value);
            if (!Template::Find(other) || reached.contains(other)) return;
            // A template attribute is taken as already built within this tree, so only its text is
            // followed. A path in any other attribute is built on its own, unless it is also a
            // translation key and may mean the text.
            if (attribute.ends_with(" template=")) {
                Follow(other, tree);
            } else if (!Localization::HasTerm(other)) {
                Build(other, tree);
            }
        });
    }

    Names reached;
};

class ContentTest : public MainScreenTest {
protected:
    void SetUp() override {
        drive::StartFrom(game, drive::Progress::Late);
        // When the scene does not come, this fatal failure ends SetUp and the test's body is not
        // run.
        ASSERT_TRUE(game.WaitUntil([] { return Scenes().Find("MainTest"); }));
        Relaunch();
    }

    template <class T>
    static T Config() {
        return Get<ConfigManager>().GetConfig<T>(T::Key);
    }

    /// For the windows that have nothing to show without any.
    static WindowArgs ArgumentsOf(const std::string& window) {
        // The values go by position. EveryWindowOpensAndCanBeLeftByTouch opens each window
        // template, so a new window that needs arguments needs a case here.
        if (window == "DialogWindow") return {10, 1, 4};
        if (window == "ChatPhotoViewWindow") {
            return {*Get<locations::photo_chat::ChatManager>().GetChatData(1), 0};
        }
        if (window == "PlaceBetWindow") {
            return {Get<bets::BetsManager>().GetAvailableBets().at(0)->id, 0, 0};
        }
        if (window == "RPSWindow")
            return {Config<secret_room::rps::config::RPSGirls>().girls.at(0)};
        if (window == "WeekendPhotoPackWindow") return {"weekend"};
        return {};
    }

    /// Takes a plain way out where there is one, and else plays on by trying control after control.
    void LeaveWindows() {
        // At 0.7 s a move, it gives up after about 70 s; the caller checks whether windows are
        // left.
        for (std::size_t move = 0; move < 100 && !game.Windows().empty(); ++move) {
            for (const std::string& text : game.Texts()) {
                EXPECT_FALSE(LooksLikeAName(text)) << "shown untranslated: " << text;
            }
            const auto targets = game.Targets();
            const auto exit = std::ranges::find_if(targets, [](const drive::Target& target) {
                return target.name.ends_with("/close") || target.name.ends_with("/accept");
            });
            if (!targets.empty()) {
                // The targets are read anew for each move, as a tap can change them. Without an
                // exit the move number picks one in turn: with three targets, moves 0 to 3 tap 0,
                // 1, 2 and 0 again.
                game.Tap((exit != targets.end() ? *exit : targets[move % targets.size()]).pixel);
            }
            game.Wait(0.7);
        }
    }
};

TEST_F(ContentTest, EveryTemplateLoadsAndNoneIsUnused) {
    const Names quoted = QuotedInCodeAndConfig();
    TemplateWalk walk;
    for (const std::string& path : TemplatePaths()) {
        // Roots are what the program reaches by itself: scenes, windows and whatever code or
        // configuration quotes, by name or by pattern.
        const bool isRoot =
            path.starts_with("Scenes/") || path.starts_with(WindowsFolder) ||
            std::ranges::any_of(quoted, [&](const auto& name) { return Covers(name, path); });
        // A quoted path that is a translation key as well does not prove a use of the template;
        // such a one has to be reached through a template attribute.
        if (isRoot && !Localization::HasTerm(path)) walk.Build(path, CanvasRoot());
    }
    // A loop of its own, because a template may be reached only from one that is walked later.
    for (const std::string& path : TemplatePaths()) {
        EXPECT_TRUE(walk.reached.contains(path)) << "nothing uses " << path;
    }
}

TEST_F(ContentTest, EveryWindowOpensAndCanBeLeftByTouch) {
    for (const std::string& path : TemplatePaths()) {
        if (!path.starts_with(WindowsFolder)) continue;
        const std::string window = path.substr(WindowsFolder.size());
        SCOPED_TRACE(window);
        Get<WindowsManager>().Open(window, ArgumentsOf(window));
        game.Wait(0.6);
        EXPECT_TRUE(game.HasWindow(window));
        LeaveWindows();
        // Fatal, as a window left open would disturb the check of the next one.
        ASSERT_THAT(game.Windows(), IsEmpty());
        ASSERT_THAT(game.Errors(), IsEmpty());
    }
}

TEST_F(ContentTest, EveryTermSpriteAndWindowThatIsNamedExists) {
    Names quoted = QuotedInCodeAndConfig();
    Names known = TemplatePaths();
    for (const std::string& path : known) AddQuoted(Asset("templates/" + path + ".xml"), quoted);
    for (const auto& [key, text] : TermsOf("en")) known.insert(key);
    // Quoted in the code as places to load from, not as a template or a term.
    known.insert({ConfigManager::DefaultConfigPath, WindowsManager::DefaultLoadPath});

    // An operation or a saved flag that is about a window begins with "Show".
    const std::regex window(R"((?!Show)[A-Z]\w+Window)");
    for (const std::string& name : quoted) {
        if (name.ends_with("Window") && std::regex_match(name, window)) {
            EXPECT_TRUE(known.contains(WindowsFolder + name)) << name;
        }
        if (!LooksLikeAName(name) || Sprite::Find(name)) continue;
        if (SpriteAtlas(FormatText(name, 1)).Exists()) continue;
        // The last slash before the placeholder ends the folder: "Icons/Big/Star_{0}" gives
        // "Icons/Big", the atlas that may hold the family's sprites.
        const auto folder = name.substr(0, name.rfind('/', name.find('{')));
        if (name.find('{') != name.npos && SpriteAtlas(folder).Exists()) continue;
        EXPECT_TRUE(std::ranges::any_of(known, [&](auto& it) { return Covers(name, it); })) << name;
    }
}

TEST_F(ContentTest, EveryGirlAndVenueHasWhatIsLookedUpByNumber) {
    using namespace locations;
    const auto& chats = Get<photo_chat::ChatManager>();
    for (const auto& location : Config<config::LocationsData>().locations) {
        EXPECT_TRUE(Template::Find(fmt::format("Prefabs/Rooms/Room_{}", location.id)));
        EXPECT_TRUE(Sprite::Find(fmt::format("Venues/dialog_location_{}_background", location.id)));
        for (const auto& girl : location.girls) {
            SCOPED_TRACE(girl.id);
            EXPECT_TRUE(Template::Find(fmt::format("Prefabs/Dialogs/Girls/Girl_{}", girl.id)));
            // Dialogs are numbered from 1 within each girl's own steps: two Dialog steps need the
            // keys 1 and 2.
            for (int n = 1; n <= std::ranges::count(girl.steps, StepType::Dialog); ++n) {
                EXPECT_TRUE(
                    Get<ConfigManager>().HasConfig(dialogs::config::Dialog::Key(girl.id, n)));
            }
            for (const int id : chats.GetChatData(girl.id)->messages) {
                const auto& message = *chats.GetMessageData(id);
                EXPECT_TRUE(Sprite::Find("ChatPhotos/" + message.photo));
                EXPECT_TRUE(!message.isSpecial ||
                            Sprite::Find("ChatPhotosBlurred/" + message.photo));
            }
        }
    }
    for (const auto& chat : chats.GetChatDatas()) {
        EXPECT_TRUE(Sprite::Find("Avatars/" + chat.avatar)) << chat.avatar;
    }
    const auto phrases = Config<config::Phrases>();
    for (const auto& [pattern, count] :
         {std::pair{phrases.onClickKeyTemplate, phrases.onClickKeysCount},
          {phrases.idlenessKeyTemplate, phrases.idlenessKeysCount},
          {phrases.trainingKeyTemplate, phrases.trainingKeysCount}}) {
        // The count in the configuration must not exceed the terms there are: a count of 3 needs
        // the terms 1 to 3.
        for (int n = 1; n <= count; ++n) {
            EXPECT_TRUE(Localization::HasTerm(FormatText(pattern, n))) << pattern << n;
        }
    }
}

TEST_F(ContentTest, AllLanguagesHoldTheSameTermsWithTheSamePlaceholders) {
    const auto shapeOf = [](const std::string& language) {
        std::map<std::string, Names> shape;
        for (const auto& [key, text] : TermsOf(language)) {
            EXPECT_FALSE(text.empty()) << language << ": " << key;
            shape[key] = PlaceholdersOf(text);
        }
        return shape;
    };
    const auto english = shapeOf("en");
    // Keeps the test from passing when the list holds no language to compare with English.
    ASSERT_THAT(Localization::Languages(), testing::Contains("ru"));
    for (const std::string& language : Localization::Languages()) {
        std::vector<std::pair<std::string, Names>> differing;
        // Relies on both maps being in key order. A missing term is listed once, a term with other
        // placeholders twice, once as each language has it.
        std::ranges::set_symmetric_difference(english, shapeOf(language), back_inserter(differing));
        EXPECT_THAT(differing, IsEmpty()) << language;
    }
}

}
}
