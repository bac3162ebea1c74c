/*
 * Checks the value types and definitions that the catalogues are built from: stat values,
 * attributes, property schemas, asset references, requirements, prices, typed ids and ad
 * placements. Values are parsed from short YAML texts or built directly, then converted, cloned or
 * changed, with the result compared to exact numbers or error texts. Tests that need assets or the
 * player use `ContentTest`; the purely arithmetic ones do without it.
 */
#include <limits>

#include "content/ads/ads_config.h"
#include "content/content_test.h"
#include "content/definitions/game_definition_asset.h"
#include "content/definitions/price_config.h"
#include "content/definitions/requirements.h"
#include "content/definitions/user_property_asset.h"
#include "content/properties/property_details.h"
#include "content/typed_ids.h"
#include "core/collections/list_ext.h"

namespace korvel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr int kMostInt = std::numeric_limits<int>::max();

TEST(StatValueTest, ArithmeticSaturatesAndKindsNeverMix) {
  EXPECT_EQ(StatValue(kMostInt) + 1, kMostInt);
  // The lower limit is one further from zero than the upper one, hence -kMostInt - 1. Floats stop
  // at their largest finite value and do not become infinite.
  EXPECT_EQ(StatValue(-kMostInt) - 5, -kMostInt - 1);
  EXPECT_EQ(StatValue(3e38f) + 3e38f, std::numeric_limits<float>::max());
  EXPECT_EQ(StatValue(-2.7f).AsInt(), -2);
  EXPECT_EQ(StatValue(1e20f).AsInt(), kMostInt);
  // An int and a float differ even when both are zero, while two floats compare by value, so 0.0
  // equals -0.0.
  EXPECT_NE(StatValue(0), 0.0f);
  EXPECT_EQ(StatValue(0.0f), -0.0f);
  EXPECT_EQ(StatValue(5.0f).ToString(), "5");
  EXPECT_THAT([] { StatValue(1) + 1.0f; },
              ThrowsMessage<InvalidCastError>(
                  "Cannot cast this StatValue instance into an integer, because it contains a Float value."));
  EXPECT_THAT([] { StatValue(1.0f) + 1; },
              ThrowsMessage<InvalidCastError>(HasSubstr("into a float, because it contains a Int")));
}

TEST_F(ContentTest, AStatValueIsAuthoredAsANumberAndStoredAsItsBits) {
  EXPECT_THAT(Parse<std::vector<StatValue>>("[3, 3.0]"), ElementsAre(3, 3.0f));
  const std::string stored = ToJson(ToTree(StatValue(1.0f)));
  // 1065353216 is 0x3F800000, the IEEE 754 bit pattern of 1.0f, stored in the integer field. The
  // type field tells how to read it back.
  EXPECT_EQ(stored, R"({"m_Type":1,"m_IntValue":1065353216})");
  EXPECT_EQ(FromTree<StatValue>(ParseJson(stored)), 1.0f);
}

TEST_F(ContentTest, AnAttributeKeepsItsKind) {
  AttributeValue value("Fox");
  EXPECT_THAT([&] { value.SetValue(Sprite()); },
              ThrowsMessage<InvalidCastError>(HasSubstr("into a Sprite, because it contains a String")));
  // The failed assignment must leave the old text in place.
  EXPECT_EQ(static_cast<std::string>(value), "Fox");
}

TEST_F(ContentTest, ASchemaIsEditedAsOneListAndStoredByKind) {
  auto schema = Parse<UserPropertyDefinition>(
      "{enums: [{id: 4}], assetRefs: [{id: 3}], stats: [{id: 1, name: Hp}], attributes: [{id: 2, name: UserId}]}");
  // The combined list runs stats, attributes, asset references, enums, whatever order the YAML
  // gives them. The indexes used below rely on this.
  EXPECT_THAT(ListExt::Map(schema.propertyDefinitions, &PropertyDefinition::Id), ElementsAre(1, 2, 3, 4));
  EXPECT_FALSE(schema.propertyDefinitions[1].drawSync);
  EXPECT_FALSE(schema.Init());

  schema.propertyDefinitions[0].SetSync(false);
  schema.propertyDefinitions[3].SetDisplayName("ignored");
  // No kind is set on the new entry, and the copy then finds it among its stats.
  schema.propertyDefinitions.emplace_back().SetName("Speed");
  const auto copy = CloneOf(schema);
  EXPECT_FALSE(copy->FindStat("Hp")->sync);
  EXPECT_NE(copy->FindStat(1), schema.FindStat(1));
  EXPECT_TRUE(copy->FindStat("Speed"));
  EXPECT_EQ(copy->propertyDefinitions.back().DisplayName(), "");

  UserPropertyDefinition fresh;
  EXPECT_TRUE(fresh.Init());
  EXPECT_EQ(CloneOf(fresh)->FindAttribute("Language")->initValue.AsString(), "English");
}

TEST_F(ContentTest, CallersShareOneAssetLoadAndMayRetryAFailedOne) {
  AssetRefDetail detail;
  detail.type = AssetType::SceneNode;
  detail.assetReference = "test/late";
  // The template does not exist yet, so this load fails. The second call joins it, which is why
  // `second.Result()` can throw without being awaited. The failure is not kept: once the template
  // is there, a new call succeeds.
  const Task<> first = detail.LoadAssetAsync();
  const Task<> second = detail.LoadAssetAsync();
  EXPECT_THROW(Await(first), DataError);
  EXPECT_THROW(second.Result(), DataError);

  Assets::Override("templates/test/late.yaml", "size: [1, 1]");
  EXPECT_TRUE(Await(detail.GetOrLoadAsync<Template>()));
  EXPECT_TRUE(detail.LoadAssetAsync().IsDone());
  EXPECT_FALSE(detail.AssetAs<Sprite>());
}

TEST_F(ContentTest, OnlyEmptyDefinitionListsAreSeeded) {
  Author("GameDefinitionAsset", R"(
actions: [{id: 2004625552}]
features: [{id: 5}]
currencyExchanges: [{srcCurrency: 1, destCurrency: 2, srcValue: 3, destValue: 2}])");
  GameDefinitionAsset& asset = *GameDefinitionAsset::Ins();
  asset.Init();
  // The actions end up with both ids although one entry was authored, whereas the features keep
  // just the authored 5.
  EXPECT_THAT(Ids(asset.actions), ElementsAre(ActionDefinition::kLoginDay, ActionDefinition::kGainCurrency));
  EXPECT_THAT(Ids(asset.features), ElementsAre(5));
  EXPECT_THAT(asset.FindCurrenciesByType(CurrencyType::Soft), ElementsAre(asset.FindCurrencyByName("Coin")));
  // 5 * 3 / 2 is 7.5, which comes out as 8. No exchange is authored from 2 to 1, so 2.5 comes back
  // unchanged.
  EXPECT_EQ(asset.GetExchangeValue(1, 2, 5), 8);
  EXPECT_EQ(asset.GetExchangeValue(2, 1, 2.5), 2.5);
}

TEST(RequirementTest, ArgumentsMatchByTypeWithMinusOneForAny) {
  const struct {
    ActionParamType type;
    int content, value;
    bool passes;
  } cases[] = {
      {ActionParamType::None, 5, 9, true},       {ActionParamType::IntValue, 5, 5, true},
      {ActionParamType::IntValue, 5, -1, false}, {ActionParamType::Currency, 7, 8, false},
      {ActionParamType::Currency, 7, -1, true},  {ActionParamType::Currency, -1, 8, true},
  };
  // A parameter of type None accepts any value. For currencies, -1 on either side matches; for
  // IntValue it is an ordinary number, so 5 against -1 fails. Index 2 of the parameters is
  // compared with `arg3`.
  for (const auto& [type, content, value, passes] : cases) {
    ActionRequire require;
    require.action.actionParams[2] = {type, content};
    EXPECT_EQ(require.Satify({.id = 123, .arg3 = value}), passes) << content << " " << value;
  }
  // An empty set of requirements counts as not satisfied.
  EXPECT_FALSE(ActionRequires().Satify({}));
}

TEST(PriceTest, MultiplyingRoundsHalvesToEven) {
  // 12.5 goes down to 12 and 17.5 up to 18, both to the even neighbour, while 89.1 simply goes to
  // the nearest integer.
  for (const auto& [value, factor, product] :
       {std::tuple{10, 0.8f, 8}, {25, 0.5f, 12}, {35, 0.5f, 18}, {-3, 0.5f, -2}, {99, 0.9f, 89}}) {
    EXPECT_EQ((PriceConfig(1, value) * factor).value, product);
  }
}

TEST_F(ContentTest, TypedIdsAreAuthoredByNameOrNumber) {
  EXPECT_EQ(Parse<CurrencyId>("Diamond"), 101);
  EXPECT_EQ(Parse<UserStatId>("Elo").ToString(), "687523701");
  EXPECT_EQ(Parse<SpinItemId>("8001"), 8001);
  EXPECT_EQ(Parse<QuestGroupId>("-1").groupId, -1);
  EXPECT_EQ(QuestId(7).groupId, -1);
  // 101 is a valid currency id, but a typed id is looked up in its own catalogue, so it fails as a
  // chest.
  EXPECT_THAT([] { Parse<ChestId>("101"); },
              ThrowsMessage<DataError>("test.yaml:1: '101' is not among the chests of ChestAsset"));
}

TEST_F(ContentTest, EveryDisplayOfAFormatFollowsItsPlacementNames) {
  auto platform = Parse<ads::AdsPlatformConfig>("formats: [{type: NATIVE, displays: [{}, {networkId: ADMOB}]}]");
  const ads::AdsPlacementNameDefine lobby("lobby");
  const ads::DisplayConfig& display =
      *platform.FindAdsFormat(ads::AdsType::NATIVE)->FindDisplay(ads::AdsNetworkID::ADMOB);
  // The platform has no BANNER format, so this call must leave the NATIVE display alone. The last
  // argument picks the list: the calls with 2 change `placementName2nds`.
  platform.OnAdsPlacementNameAdded(ads::AdsType::BANNER, lobby, 1);
  platform.OnAdsPlacementNameAdded(ads::AdsType::NATIVE, lobby, 2);
  platform.OnAdsPlacementNameChanged(ads::AdsType::NATIVE, lobby, 2);
  EXPECT_TRUE(display.placementNames.empty());
  EXPECT_EQ(display.placementName2nds.at(0).name, "lobby");
  platform.OnAdsPlacementNameRemoved(ads::AdsType::NATIVE, lobby, 2);
  EXPECT_TRUE(display.placementName2nds.empty());
}

}  // namespace

}  // namespace korvel
