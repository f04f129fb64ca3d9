/*
 * Sends rewards flying as pieces towards a shop icon and checks that their amounts reach the
 * displayed counters. A send takes pieces from a pool, shows them in waves, scatters them around
 * the start and lets them fly; land() then waits for the arrivals before the counters are read.
 * Later tests disturb that path with a resize, an early arrival, or the loss of the icon, counter
 * or scene.
 */
#include "frontend/effects/effect_earning.h"

#include "engine/scene/game_time.h"
#include "support/sandbox.h"

namespace {

using enum effect_earning::TYPE;

class FlyIn : public testing::Test {
protected:
    static float send(effect_earning::TYPE type, int amount, Vec2 from = {300, 200}) {
        return effect_earning::spawn(type, {from.x, from.y}, shop_GUI::Instance->icon_coin, amount, nullptr);
    }

    // Pieces stay in the scene after use, so those that are not working must be filtered out.
    static std::vector<effect_earning*> pieces_out() {
        auto pieces = helper::GUI().find_all_below<effect_earning>();
        std::erase_if(pieces, [](const effect_earning* piece) { return !piece->is_working; });
        return pieces;
    }

    // Returns void because gtest's ASSERT macros require it. The extra 0.6 s lets the icon's scale
    // settle back to 1 after the last arrival.
    void land() {
        ASSERT_TRUE(game.wait_until([] { return pieces_out().empty(); }, 4));
        game.wait(0.6);
    }

    // Reads through Instance, so it must not be called once the shop has been destroyed. Fuel is
    // not part of the sum.
    static int displayed() {
        return shop_GUI::Instance->guiBars + shop_GUI::Instance->guiCoins + shop_GUI::Instance->guiExp;
    }

    Sandbox game;
};

TEST_F(FlyIn, SplitsARewardIntoPiecesAndDropsTheRemainder) {
    struct Case {
        effect_earning::TYPE type;
        int amount;
        std::size_t pieces;
        float delay;
        int shown;
    };
    // Each piece carries a whole share: 25 coins in 2 pieces make 12 each, so 24 are shown and 1
    // is dropped; 40 EXP in 30 pieces make 1 each, so 30 are shown.
    for (const Case& c : {Case{COIN, 25, 2, 0, 24},
                          {COIN, 110, 11, 0.1f, 110},
                          {COIN, 1000, 25, 0.2f, 1000},
                          {GOLD, 2, 2, 0, 2},
                          {EXP, 0, 1, 0, 0},
                          {EXP, 40, 30, 0.2f, 30},
                          {FUEL, 50, 3, 0, 0}}) {
        SCOPED_TRACE(c.amount);
        const int before = displayed();
        EXPECT_FLOAT_EQ(send(c.type, c.amount), c.delay);
        EXPECT_EQ(pieces_out().size(), c.pieces);
        land();
        EXPECT_EQ(displayed() - before, c.shown);
        EXPECT_EQ(shop_GUI::Instance->icon_coin->scale().x, 1);
    }
}

TEST_F(FlyIn, ReportsARewardWithoutPieces) {
    EXPECT_EQ(send(GOLD, 0), 0);
    EXPECT_EQ(game.errors(), (Texts{"real amount: 0", "Type: GOLD", "amount: 0", "list_items Count: 0"}));
}

TEST_F(FlyIn, BurstsInWavesOfGameTime) {
    const auto shown = [] {
        return std::ranges::count_if(pieces_out(),
                                     [](auto* p) { return p->object().template get<Image>()->is_enabled(); });
    };
    // With time stopped, a full second of waiting must not reveal a piece, so the waves follow
    // scaled time.
    Time::set_scale(0);
    game.frame();
    send(COIN, 1000);
    game.wait(1);
    EXPECT_EQ(shown(), 0);

    Time::set_scale(1);
    // Half a step in, so that the samples at 0.05, 0.15 and 0.25 s fall between waves, not on
    // them.
    game.wait(0.05);
    for (const int expected : {11, 21, 25}) {
        EXPECT_EQ(shown(), expected);
        game.wait(0.1);
    }
}

TEST_F(FlyIn, BurstsAllAroundItsStartButNotFar) {
    constexpr Vec2 start{300, 200};
    send(COIN, 1000, start);
    game.wait(0.48);
    Bounds scatter{start, start};
    for (const effect_earning* piece : pieces_out()) {
        const Vec2 point = piece->object().position();
        EXPECT_LT((point - start).length(), 55);
        scatter = scatter.joined({point, point});
    }
    // A piece is less than 55 from the start, so a side longer than 60 proves that pieces lie on
    // both sides of it along each axis.
    EXPECT_GT(std::min(scatter.size().x, scatter.size().y), 60);
}

TEST_F(FlyIn, GrowsAPoolOnlyWhenNoPieceIsFree) {
    auto& pools = effect_earning_controller::init_or_refresh();
    pools.CacheItems(COIN, 3, effect_earning::path_of(COIN));
    // Two sends of 2 pieces need 4, one more than the pool of 3. The second round finds those 4
    // free again, so the size stays at 4.
    for (int round = 0; round < 2; ++round) {
        send(COIN, 20);
        send(COIN, 20);
        EXPECT_EQ(pools.effectCache[COIN].size(), 4u);
        land();
    }
    EXPECT_EQ(displayed(), 80);
}

TEST_F(FlyIn, ArrivesWhenItsFlightEndsThoughTheWindowWasResized) {
    send(COIN, 20);
    game.wait(0.55);
    ASSERT_EQ(pieces_out().size(), 2u);
    game.resize(1024, 768);
    land();
    EXPECT_EQ(displayed(), 20);
}

TEST_F(FlyIn, AnEarlyArrivalCancelsTheFlightThatWasToCome) {
    // Starting on the icon makes the piece arrive almost at once, before its planned take-off.
    send(EXP, 1, shop_GUI::Instance->icon_coin->position());
    game.wait(0.3);
    ASSERT_TRUE(pieces_out().empty());

    send(EXP, 1);
    // A take-off left over from the first send would be timed from 0.7 s ago, this one from 0.4 s
    // ago.
    game.wait(0.4);
    ASSERT_EQ(pieces_out().size(), 1u);
    EXPECT_TRUE(pieces_out()[0]->rigidBody) << "the reused piece took off at its earlier time";
    land();
    EXPECT_EQ(displayed(), 2);
}

TEST_F(FlyIn, OutlivesItsIconItsCounterAndItsScene) {
    send(COIN, 20);
    game.wait(0.2);
    destroy(*shop_GUI::Instance->icon_coin);
    land();
    EXPECT_EQ(displayed(), 20);

    game.reload();
    send(COIN, 1000);
    // Landing is the whole check here, as the counters went with the shop.
    destroy(*shop_GUI::Instance);
    land();

    game.reload();
    send(COIN, 1000);
    game.wait(0.6);
    // The old scene's pieces are still out, and none of their coins may reach the new counters.
    game.reload();
    game.wait(2);
    EXPECT_EQ(displayed(), 0);
}

TEST_F(FlyIn, TheTenthAmountTextLooksLikeTheFirst) {
    const auto look_of = [](const Object& text) {
        return std::tuple(text.get<Text>()->color, text.get_all<Shadow>()[0]->color,
                          text.get_all<Shadow>()[1]->color, text.get_all<Component>().size());
    };
    // The call inside decltype is not evaluated; it just names the tuple type.
    std::vector<decltype(look_of(helper::GUI()))> looks;
    for (int use = 1; use <= 10; ++use) {
        send(COIN, 20);
        game.wait(0.4);
        const std::string name = "text(" + std::to_string(use) + ")";
        ASSERT_EQ(game.text(name), "+20");
        EXPECT_NEAR(game.find(name)->position().y, 224, 1.5);
        looks.push_back(look_of(*game.find(name)));
        ASSERT_TRUE(game.wait_until([&] { return !game.is_visible(name); }));
    }
    // The component count is part of the look, so shadows piling up with each reuse would show
    // here.
    EXPECT_EQ(looks.back(), looks.front());
}

}  // namespace
