#include "base/reflection/register.h"
#include "core/reflection/introspection_extensions.h"
#include "core/reflection/types_getter.h"
#include "support/kit_test.h"

namespace {

using namespace Reflection;
using namespace testing;
using Introspection = IntrospectionExtensions;
using Pelkor::Tools::Runtime::PostProcess::TypesGetter;
using enum BindingFlags;

class Purse : public Object {
public:
    virtual void Empty() = 0;
    float Weight() const { return _weight; }
    void SetWeight(float weight) { _weight = weight; }

    int coins = 12;

private:
    float _weight = 0.1F;

    BOOST_DESCRIBE_CLASS(Purse, (Object), (coins, Weight, SetWeight), (), (_weight))
};

template <class T>
struct Holder {
    T held{};

    BOOST_DESCRIBE_CLASS(Holder, (), (held), (), ())
};

/// The holder comes first, so the purse's members lie at another address than the whole.
class Wallet final : public Holder<std::vector<int>>, public Purse {
public:
    struct Pocket {};

    void Empty() override {}

private:
    std::string _owner = "Ada";

    BOOST_DESCRIBE_CLASS(Wallet, (Holder<std::vector<int>>, Purse), (), (), (_owner))
};

std::vector<std::string> TextsOf(const std::vector<ClassFieldsData>& members) {
    std::vector<std::string> texts;
    std::ranges::transform(members, std::back_inserter(texts), &ClassFieldsData::ToString);
    return texts;
}

class Introspecting : public KitTest {
protected:
    Introspecting() {
        options.modules.emplace_back(Register<Purse, Wallet>);
        Launch();
        wallet.held = {1, 2};
    }

    Wallet wallet;
};

TEST_F(Introspecting, ListsWhatEachClassOfTheChainShows) {
    EXPECT_THAT(TextsOf(Introspection::GetAllFields(&wallet, All, {"held"})),
                ElementsAre("Int32 coins = 12", "String _owner = Ada", "Int32 coins = 12",
                            "Single _weight = 0.1"));
    EXPECT_THAT(TextsOf(Introspection::GetPublicFields(&wallet, Public | Instance, {"coins"})),
                Each("List<Int32> held = [1, 2]"));
    EXPECT_THAT(TextsOf(Introspection::GetAllProperties(&wallet)),
                ElementsAre("Single Weight = 0.1", "Single Weight = 0.1"));
    EXPECT_THAT(Introspection::GetAllMethods(&wallet, Public | Static), IsEmpty());
    EXPECT_THAT(Introspection::GetAllFields(nullptr), IsEmpty());
}

TEST_F(Introspecting, ReadsAlongTheChainButWritesToOneClass) {
    EXPECT_FALSE(Introspection::SetFieldValue(wallet, "_weight", 2.0F, All));
    EXPECT_TRUE(Introspection::SetFieldValue(wallet, "_weight", 3.0F, All, &TypeOf<Purse>()));
    EXPECT_TRUE(Introspection::SetFieldValue(wallet, "coins", 5, All));
    EXPECT_EQ(wallet.coins, 5);
    EXPECT_EQ(Introspection::GetFieldValue<float>(&wallet, "_weight", All), 3);
    EXPECT_EQ(Introspection::GetFieldValue<float>(&wallet, "_weight", Public | Instance), 0);
    EXPECT_THROW(Introspection::GetFieldValue<int>(&wallet, "_owner", All), std::bad_cast);

    EXPECT_TRUE(Introspection::SetPropertyValue(wallet, "Weight", std::string("7.5"), All));
    EXPECT_EQ(Introspection::GetPropertyValue<float>(&wallet, "Weight", All), 7.5F);
}

TEST_F(Introspecting, ASnapshotKeepsToItsType) {
    ClassFieldsData speed("speed", {1.5}, TypeOf<float>());
    EXPECT_EQ(speed.GetValue<float>(), 1.5F);
    EXPECT_THROW(speed.SetValue({std::string("fast")}), std::bad_cast);
    EXPECT_EQ(speed.GetValue<std::string>(), "");
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr(R"(Data is of type "Single" and the requested type is )"
                                      R"("String"... returning default(Single))")));
    EXPECT_EQ(ClassFieldsData("title", {}, TypeOf<std::string>()).ToString(),
              "String title = null");
}

TEST_F(Introspecting, AMissedTypeNameIsRemembered) {
    using Late = Holder<bool>;
    EXPECT_EQ(Introspection::GetTypeFromString(TypeOf<Wallet>().FullName()), &TypeOf<Wallet>());
    EXPECT_EQ(Introspection::GetTypeFromString(TypeOf<Late>().FullName()), nullptr);
    Register<Late>();
    EXPECT_EQ(Introspection::GetTypeFromString(TypeOf<Late>().FullName()), nullptr);
}

TEST_F(Introspecting, FindsClassesByWhatTheyDeriveFrom) {
    const auto isWallet = ElementsAre(&TypeOf<Wallet>());
    EXPECT_THAT(TypesGetter::GetTypesThatInheritFrom<Purse>(), isWallet);
    EXPECT_THAT(TypesGetter::GetTypesThatImplementsGenericClass<Holder<int>>(), isWallet);
    EXPECT_THAT(TypesGetter::GetClassesThatInheritFrom<Purse>(),
                ElementsAre(Pointee(testing::Field(&Purse::coins, 12))));
    EXPECT_TRUE(TypesGetter::IsSubclassOfRawGeneric(TypeOf<Wallet>(), typeid(Holder<int>)));
    EXPECT_FALSE(TypesGetter::IsSubclassOfRawGeneric(TypeOf<Purse>(), typeid(Holder<int>)));

    EXPECT_EQ(TypesGetter::GetSimpleName(typeid(std::vector<::Ref<Wallet::Pocket>>)),
              "List<Pocket>");
    EXPECT_FALSE(Introspection::IsList(&TypeOf<std::array<int, 2>>()));
}

}  // namespace
