/*
 * Checks the helpers for lists, dictionaries, enums, random picks, observable values and JSON
 * records, down to the order of their results. The fixture registers Switchboard before it
 * launches, so that scene data can name that component. Json values share their nodes, so
 * converters and Set change the document they are given, and the order of steps in a test matters.
 */
#include "base/reflection/register.h"
#include "core/collections/array_extension.h"
#include "core/collections/custom_field.h"
#include "core/collections/dictionnary_extensions.h"
#include "core/collections/enum_utils.h"
#include "core/collections/observable_property.h"
#include "core/collections/serializable_dictionaries.h"
#include "core/collections/typed_events.h"
#include "core/random/random_utils.h"
#include "core/random/shuffler.h"
#include "core/random/weighted_randomizer.h"
#include "core/records/json_extensions.h"
#include "core/records/json_object_class.h"
#include "engine/render/texture.h"
#include "engine/scene/instantiate.h"
#include "support/kit_test.h"

using namespace Pelkor::Tools::Class;
using namespace Pelkor::Tools::Extensions;
using Pelkor::Libs::JSON::JSONObjectClass;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

// Declared out of numeric order and with a negative value, to show how values are listed: as if
// unsigned, which puts 2 and 6 first and -1 last.
enum class Odd { Minus = -1, Six = 6, Two = 2 };
BOOST_DESCRIBE_ENUM(Odd, Minus, Six, Two)

struct Switchboard final : Engine::Component {
    Vantle::Tools::SerializableDictionary::SceneObjectColorDictionary colors;
    Vantle::Tools::Extensions::BoolEvent toggled;

    BOOST_DESCRIBE_CLASS(Switchboard, (Component), (colors, toggled), (), ())
};

/// Keeps the id that it was filled with.
struct Named final : Pelkor::Libs::JSON::JSONBasedClass {
    using JSONBasedClass::Init;
    // Leaves the name alone; the form with an id sets it, to "none" when the id is absent, so a
    // record's name tells which of the two ran.
    void Init(const Json& json) override { n = json["n"].AsInt(); }
    void Init(const Json& json, const std::optional<std::string>& id) override {
        Init(json);
        name = id.value_or("none");
    }
    Json ToJSON() const override { return Json::Object({{"name", name}, {"n", n}}); }

    std::string name;
    int n = 0;
};

class CollectionsTest : public KitTest {
protected:
    CollectionsTest() {
        options.modules.emplace_back(Reflection::Register<Switchboard>);
        Launch();
    }
};

}  // namespace

TEST_F(CollectionsTest, IndexedPicksStayInsideTheListOrThrow) {
    const std::vector list{0, 1, 2};
    std::vector<int> walk;
    walk.reserve(8);
    // The walk turns at each end and gives the end item twice, so three items repeat every 6
    // steps: step 3 gives 2 again and step 6 gives 0 again.
    for (int step = 0; step < 8; ++step) {
        walk.push_back(ListExtension::PingPongElement(list, step));
    }
    EXPECT_THAT(walk, ElementsAre(0, 1, 2, 2, 1, 0, 0, 1));
    EXPECT_EQ(ListExtension::ClampElement(list, 9), 2);
    EXPECT_THAT(ListExtension::GetFirstXItem(list, -1), ElementsAre());
    EXPECT_THAT(ArrayExtension::Shuffled(list), UnorderedElementsAre(0, 1, 2));
    EXPECT_EQ(ArrayExtension::Random(std::vector<int>()), std::nullopt);
    EXPECT_THROW(ListExtension::LoopElement(list, -1), std::out_of_range);
    EXPECT_THROW(ListExtension::RandomElement(std::vector<int>()), std::out_of_range);
    EXPECT_THAT(EnumUtils::GetValuesAsList<Odd>(), ElementsAre(Odd::Two, Odd::Six, Odd::Minus));
}

TEST_F(CollectionsTest, FiltersAndUnionsKeepTheirOrder) {
    std::vector letters{'x', 'y', 'x'};
    // Both x are taken out and one z for each is added at the end, not put in their places.
    IEnumerableExtensions::ReplaceFilter(letters, 'z', [](char letter) { return letter == 'x'; });
    EXPECT_THAT(letters, ElementsAre('y', 'z', 'z'));

    const auto fused =
        DictionnaryExtensions::Fuse<std::string, int>({{{"a", 1}}, {{"a", 2}, {"b", 3}}});
    EXPECT_EQ(DictionnaryExtensions::IntoString(fused),
              "Directory<std::string, int> :\nKey : a - Value : 1\nKey : b - Value : 3");
    EXPECT_EQ(ArrayExtension::Stringified(std::array{1, 2}, false), "[2]: /n[\n1,/n\t2\n]");
    EXPECT_EQ(ListExtension::GetString(letters), "[3]:\n\ty,\n\tz,\n\tz");
}

TEST_F(CollectionsTest, AnObserverHearsEveryAssignmentBeforeItTakes) {
    ObservableProperty<int> property(1);
    std::vector<int> heard;
    property.OnValueChanged.Subscribe([&](int previous, int current) {
        // Records the old value, the new one and what the property holds during the call: 1, 2, 1
        // at first. Setting 2 again still calls the observer, with 2, 2, 2.
        heard.insert(heard.end(), {previous, current, property.Value()});
    });
    property.SetValue(2);
    property.SetValue(2);
    EXPECT_THAT(heard, ElementsAre(1, 2, 1, 2, 2, 2));
}

TEST_F(CollectionsTest, AShuffleBagLeavesTheLastItemOutOfTheNextCycle) {
    Shuffler<char> bag({'a', 'b', 'c'});
    std::vector<char> cycle = bag.Enumerate();
    EXPECT_THAT(cycle, UnorderedElementsAre('a', 'b', 'c'));
    // The item drawn last must not come again at once, so the next cycle has just the other two.
    // After b, c, a it holds b and c in some order.
    cycle.pop_back();
    EXPECT_THAT(bag.Enumerate(), testing::UnorderedElementsAreArray(cycle));

    Shuffler<char> single(std::vector{'a'});
    EXPECT_EQ(single.GetNext(), single.GetNext());
    EXPECT_THROW(Shuffler<char>().GetNext(), std::invalid_argument);
}

TEST_F(CollectionsTest, ChancesFollowTheirWeights) {
    WeightedRandomizer<int> weighted(1, 0);
    weighted.Add(3, 1);
    weighted.Normalize();
    int heavy = 0;
    int lucky = 0;
    for (int draw = 0; draw < 4000; ++draw) {
        // The draws are 0 or 1, so the sum counts the ones: weight 3 out of 4 gives about 3000 of
        // 4000. The margin of 120 is over four standard deviations, which chance rarely exceeds.
        heavy += weighted.RandomElement();
        lucky += RandomUtils::RandomBool(0.3F) ? 1 : 0;
    }
    EXPECT_NEAR(heavy, 3000, 120);
    EXPECT_NEAR(lucky, 1200, 120);
}

TEST_F(CollectionsTest, DictionariesAndTypedEventsAreReadFromDataAndCopied) {
    Engine::SceneObject& copy = Engine::Instantiate(Spawn(
        "{Switchboard: {colors: {Lamp: go}, toggled: [Lamp.SetActive]}, children: {Lamp: }}"));
    const auto& board = *copy.GetComponent<Switchboard>();
    // The event and the dictionary must refer to the copy's own Lamp, not to the one it was copied
    // from.
    board.toggled.Invoke(false);
    EXPECT_FALSE(copy.Find("Lamp")->IsActive());
    EXPECT_TRUE(board.colors.Contains(copy.Find("Lamp")));
}

TEST_F(CollectionsTest, ConvertingAnArrayLeavesItsRecordsStandingInIt) {
    const Json array = Json::Parse(R"([{"a":1},5])");
    // No records stand in the array yet, so none are found. Converting puts them there, even in
    // place of the 5, and the next call returns the same ones.
    EXPECT_THAT(JSONExtensions::SetIntoList<JSONObjectClass>(array), ElementsAre());
    const auto records = JSONExtensions::ConvertIntoList<JSONObjectClass>(array);
    EXPECT_EQ(JSONExtensions::SetIntoList<JSONObjectClass>(array), records);
    EXPECT_EQ(array.ToString(), R"([{"a":1},{}])");

    const auto lists = JSONExtensions::ConvertIntoListedDictionary<JSONObjectClass>(
        Json::Parse(R"({"full":[{"a":1}],"empty":[],"other":3})"));
    EXPECT_EQ(DictionnaryExtensions::ConvertToJSON(lists).ToString(), R"({"full":[{"a":1}]})");

    using Plain = std::variant<std::monostate, int, short>;
    // Of these only the int is written; the blank and the short are left out.
    const OrderedMap<std::string, Plain> plain{{"a", 1}, {"b", {}}, {"c", short{3}}};
    EXPECT_EQ(DictionnaryExtensions::ConvertToJSON(plain).ToString(), R"({"a":1})");
}

TEST_F(CollectionsTest, MergingGoesDeepAndOverwritesOnlyWhenAsked) {
    const char* base = R"({"a":{"x":1},"l":[1],"k":1})";
    const char* addition = R"({"a":{"y":2},"l":[2],"k":2,"n":3})";
    // Objects merge key by key, and new keys are added in either case. Without replace, lists are
    // joined and k keeps 1; with it, the new list and value win. In the last case the added list's
    // objects are fused into one.
    for (const auto& [into, from, replace, merged] :
         {std::tuple{base, addition, false, R"({"a":{"x":1,"y":2},"l":[1,2],"k":1,"n":3})"},
          {base, addition, true, R"({"a":{"x":1,"y":2},"l":[2],"k":2,"n":3})"},
          {"[1]", R"([{"a":1},{"b":2}])", false, R"([1,{"a":1,"b":2}])"}}) {
        EXPECT_EQ(JSONExtensions::Merge(Json::Parse(into), Json::Parse(from), replace).ToString(),
                  merged);
    }
}

TEST_F(CollectionsTest, ATextureComesBackFromItsJsonForm) {
    Platform::Image image({4, 2}, {1, 2, 3, 255});
    // One odd pixel in a corner shows up rows or columns that come back flipped.
    image.At(3, 1) = {9, 9, 9, 255};
    const Json json = JSONExtensions::ConvertToJSON(Engine::Texture(image));
    EXPECT_EQ(JSONExtensions::ConvertToTexture2D(json)->Pixels(), image);
    EXPECT_EQ(JSONExtensions::ConvertToTexture2D(json.Set("texture", "AAAA")), nullptr);
}

TEST_F(CollectionsTest, ARecordStandsInADocumentAsItsObject) {
    auto record = std::make_shared<Named>();
    record->Init(Json::Parse(R"({"n":2})"), "two");
    EXPECT_EQ(JSONNode::FromObject(*record).AsRecord<Named>(), nullptr);
    EXPECT_EQ(JSONNode::FromObject(*record).ToString(), R"({"name":"two","n":2})");
    EXPECT_TRUE(JSONNode::FromObject(short{1}).IsNull());
    EXPECT_TRUE(JSONNode::FromObject(Odd::Six).IsNull());

    const Json array = Json::Array({record, 1.5});
    EXPECT_EQ(array.ToString(), R"([{"name":"two","n":2},1.5])");
    EXPECT_TRUE(array[0].IsObject());
    EXPECT_EQ(Json::Parse(array.ToString())[0].AsRecord<Named>(), nullptr);
    EXPECT_THROW(record->GetPageIndex("id"), std::logic_error);

    JSONObjectClass wrapper;
    wrapper.Init(Json());
    EXPECT_EQ(wrapper.ToString(), "{}");
    // ToJSON hands out the wrapper's own node, so the new key shows in the wrapper's text.
    wrapper.ToJSON().Set("added", true);
    EXPECT_EQ(wrapper.GetPageIndex("any"), R"({"added":true})");
}

TEST_F(CollectionsTest, MembersGiveTheirKeysAsIdsAndUnionsTakeTheirFirstOrLastValue) {
    const auto named =
        JSONExtensions::ConvertIntoDictionary<Named>(Json::Parse(R"({"a":{"n":1},"b":5})"));
    // The member 5 is no object but still gets a record, with blank fields.
    EXPECT_EQ(DictionnaryExtensions::ConvertToJSON(named).ToString(),
              R"({"a":{"name":"a","n":1},"b":{"name":"","n":0}})");
    const auto listed =
        JSONExtensions::ConvertIntoListedDictionary<Named>(Json::Parse(R"({"a":[{"n":1}]})"));
    EXPECT_EQ(listed.Find("a")->front()->name, "none");

    EXPECT_EQ(JSONExtensions::Fuse({Json::Parse(R"({"a":1,"b":2})"), Json::Parse(R"({"a":3})")})
                  .ToString(),
              R"({"a":3,"b":2})");
    // Here the value already present stays unless the last argument asks to overwrite it, whereas
    // Fuse above takes the later one.
    OrderedMap<std::string, int> kept{{"a", 1}};
    DictionnaryExtensions::Add(kept, {{"a", 2}, {"b", 3}});
    EXPECT_EQ(DictionnaryExtensions::ConvertToJSON(kept).ToString(), R"({"a":1,"b":3})");
    DictionnaryExtensions::Add(kept, {{"a", 2}}, true);
    EXPECT_EQ(*kept.Find("a"), 2);

    enum Bits { None = 0, Two = 2, Three = 3, Six = 6 };
    // Every bit of the flag must be set: 6 & 3 is 2, not 3, so Six lacks Three. None asks for no
    // bits, so Three has it.
    EXPECT_TRUE(EnumUtils::HasFlag(Six, Two));
    EXPECT_FALSE(EnumUtils::HasFlag(Six, Three));
    EXPECT_TRUE(EnumUtils::HasFlag(Three, None));
}
