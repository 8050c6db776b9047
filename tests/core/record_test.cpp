/*
 * Checks how objects become JSON documents and come back, and how configuration and saved values
 * build on that. A type lists its fields once in Describe, and the same list serves both reading
 * and writing; a polymorphic base adds a saved type name and a factory. Club gathers the different
 * kinds of field, and the first two tests read it through ReadClub.
 */
#include "core/config/config_manager.h"
#include "core/save/data_saver.h"
#include "core/wallet/wallet.h"
#include "support/engine_test.h"

namespace quorral {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct Shape {
    virtual ~Shape() = default;
    static std::unique_ptr<Shape> Create(std::string_view savedType);
    // Must return a name that Create knows, since a reader later picks the type by it.
    virtual std::string_view SavedType() const = 0;
    virtual void Describe(RecordFields& fields) = 0;
};

struct Disc : Shape {
    float radius = 0;

    std::string_view SavedType() const override { return "Disc"; }
    void Describe(RecordFields& fields) override { fields.Add("radius", radius); }
};

std::unique_ptr<Shape> Shape::Create(std::string_view savedType) {
    // Null marks an unknown name, which the reader reports as an error such as "unknown type
    // 'Cube'".
    return savedType == "Disc" ? std::make_unique<Disc>() : nullptr;
}

struct Member {
    // Stays 5 when the document gives no points, as for the second member in the test below.
    int points = 5;

    void Describe(RecordFields& fields) { fields.Add("points", points); }
};

struct Club {
    CurrencyType currency = CurrencyType::Money;
    TimeSpan wait;
    std::optional<DateTime> opened;
    std::map<CurrencyType, BigInt> bank;
    std::vector<bool> flags;
    // May be one of the members as well; the link survives writing and reading, so both remain one
    // object.
    std::shared_ptr<Member> captain;
    std::vector<std::shared_ptr<Member>> members;
    std::vector<std::unique_ptr<Shape>> shapes;

    void Describe(RecordFields& fields) {
        fields.Add("currency", currency).Add("wait", wait).Add("opened", opened).Add("bank", bank);
        fields.Add("flags", flags).Add("captain", captain).Add("members", members);
        fields.Add("shapes", shapes);
    }
};

Club ReadClub(std::string_view json) {
    // The name given here becomes the root of the paths in error messages, as in
    // club.members[1].points.
    return Document::Parse(json).As<Club>("club");
}

using RecordTest = EngineTest;

TEST_F(RecordTest, EveryKindOfFieldSurvivesWritingAndReading) {
    Club club = ReadClub(R"({"currency": 2, "wait": "1.02:03:04.5", "flags": [false, true],
        "opened": "2027-03-05T13:00:00.0000001", "bank": {"key": "100000000000000000000000"},
        "members": [{"points": 1}, {}], "shapes": [{"$type": "Disc", "radius": 0.1}]})");
    club.captain = club.members.back();

    const Club copy = ReadClub(Document::Of(club).ToJson());
    EXPECT_EQ(copy.currency, CurrencyType::Energy);
    // One day, 2 hours, 3 minutes and 4.5 seconds: 86400 + 7200 + 180 + 4.5.
    EXPECT_EQ(copy.wait, TimeSpan::FromSeconds(93784.5));
    EXPECT_EQ(copy.opened, DateTime(2027, 3, 5, 13) + TimeSpan::FromTicks(1));
    EXPECT_EQ(copy.bank.at(CurrencyType::Key), BigInt::Pow(10, 23));
    EXPECT_THAT(copy.flags, testing::ElementsAre(false, true));
    EXPECT_EQ(copy.captain, copy.members.at(1));
    EXPECT_EQ(copy.captain->points, 5);
    EXPECT_EQ(dynamic_cast<Disc&>(*copy.shapes.at(0)).radius, 0.1f);
    EXPECT_FALSE(ReadClub(Document::Of(Club()).ToJson()).opened);
    EXPECT_FALSE(WasLogged("unknown member"));
}

TEST_F(RecordTest, AFaultyDocumentNamesThePlace) {
    // The 3000000000 in the first case is beyond a 32-bit int, whose largest value is 2147483647.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"members": [{}, {"points": 3000000000}]})", "club.members[1].points"},
        {R"({"members": {}})", "expected a list"},
        {R"({"currency": "Gold"})", "unknown value 'Gold'"},
        {R"({"wait": "25:00:00"})", "not a time span"},
        {R"({"shapes": [{"$type": "Cube"}]})", "unknown type 'Cube'"},
        {R"({"shapes": [3]})", "club.shapes[0]"},
        {R"({"captain": {"$ref": 1}})", "bad reference"}};
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { ReadClub(fault.first); },
                    ThrowsMessage<RecordError>(HasSubstr(fault.second)));
    }
    // A misspelt member is logged, not refused, so the rest of the document still loads.
    ReadClub(R"({"captian": {}})");
    EXPECT_TRUE(WasLogged("club: unknown member 'captian'"));
}

TEST_F(RecordTest, ConfigurationIsFoundByItsExactKey) {
    const ConfigManager configs(DefaultConfig{{{"member", R"({"points": 2})"}, {"empty", ""}}});
    EXPECT_EQ(configs.GetConfig<Member>("member").points, 2);
    EXPECT_FALSE(configs.TryGetConfig<Member>("empty"));
    // Even the Try form throws for a key that does not exist; here just the case differs.
    EXPECT_THROW(configs.TryGetConfig<Member>("Member"), std::out_of_range);

    ConfigManager missing("Configs/Other");
    StartTask(&missing, missing.Initialize());
    Run(0.1);
    EXPECT_TRUE(WasLogged("Asset of type DefaultConfig  cant load by path Configs/Other!"));
}

TEST_F(RecordTest, TheSaverKeepsTheTypeOfEachValue) {
    using Ids = std::map<std::string, int>;
    const auto positive = [](int value) { return value > 0; };
    DataSaver saver;
    saver.PutData("count", 1);
    saver.PutData("debt", -2);
    saver.PutData("ids", Ids{{"a", 4}});
    EXPECT_EQ(saver.GetData("absent", 3), 3);
    EXPECT_EQ(saver.GetData("debt", 5, positive), -2) << "what this game put is its own";

    const auto loaded = saver.GetInstance().As<DataSaver>();
    // Asking with a default stores nothing: otherwise the 3 from the earlier call would have come
    // along.
    EXPECT_EQ(loaded.GetData("absent", 4), 4);
    EXPECT_EQ(loaded.GetData<Ids>("ids").at("a"), 4);
    EXPECT_EQ(loaded.GetData("count", 5, positive), 1);
    // The check applies to values that came from a document: -2 gives way to the default 5, though
    // the saver that put it returned it unchecked.
    EXPECT_EQ(loaded.GetData("debt", 5, positive), 5) << "a refused value counts as absent";
    EXPECT_THROW(saver.GetData("count", false), RecordError);
    EXPECT_TRUE(loaded.GetData("count", true)) << "a bad file must not fail every launch";
}

}
}
