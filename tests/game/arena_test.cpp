/*
 * Builds the small arena that the game's tests play in and the helpers that fill it and steer the
 * player. The constructor registers the game's types and puts the templates into the test files
 * before it launches, because the stage it then spawns refers to both. Wins and deaths are counted
 * through the player's events, which are subscribed before Init() so that none is missed.
 */
#include "arena_test.h"

#include "game/register_types.h"

namespace {

// An enemy has two circles: a body of radius 0.3 and a zone of radius 1 around it. These, bullets
// and storms are on the layer IgnoreLineOfSight, so they don't hide the player from a gunner. The
// body is turned by 180 degrees, so an enemy faces down, towards a player below it.
constexpr const char* kTemplates = R"(each: Template
puff: {ParticleSystem: {duration: 0.1, bursts: [[0, 1, 1]]}}
aimer:
  DashAimer: {dotColors: [white, danger], endPoint: End, endPointGraphic: [Plain, Attack]}
  children:
    Dot1: {DashPoint: {}, SpriteRenderer: {}}
    Dot2: {DashPoint: {}, SpriteRenderer: {}}
    End: {children: {Plain: {}, Attack: {}}}
enemy:
  Enemy: {graphicHolder: Graphic, enemyAnimator: ., dashZone: Zone, selectZone: Idle,
          selectedHitZone: Selected, bodyOutline: Graphic, gunNuzzle: Graphic, shootingRange: 12,
          deathForce: 3, deathLerpDuration: 0.2, lookBehaviour: fixed}
  EnemyAnimator: {animator: .}
  Animator: {}
  children:
    Graphic: {rotation: 180, Outline: {}, tag: EnemyBody, layer: IgnoreLineOfSight,
              CircleCollider: {radius: 0.3}}
    Zone: {tag: Enemy, layer: IgnoreLineOfSight, CircleCollider: {radius: 1},
           children: {Idle: {}, Selected: {}}}
bullet: {tag: Bullet, layer: IgnoreLineOfSight, CircleCollider: {radius: 0.1},
         Bullet: {speed: 30, deflectable: true}}
storm: {tag: Bullet, layer: IgnoreLineOfSight, CircleCollider: {radius: 0.1}, Storm: {speed: 90}}
mine:
  Landmine: {detectionRange: 1, activationTime: 0.5, timeBeforeBoom: 1, mainAnimator: .}
  Animator: {controller: {states: {A: {clip: {}}, B: {clip: {}}, C: {clip: {length: 2}}}}}
crate: {tag: Destructible, BoxCollider: {}, Crate: {destructionFx: test/puff}}
)";

// Names such as Figure or Rig refer to objects further down in the same text, so renaming one
// means changing its references too. The shake probability is 0 to keep chance out of the tests.
constexpr const char* kStage = R"(children:
  Player:
    tag: Player
    CircleCollider: {radius: 0.3}
    PlayerInput: {}
    Player: {playerAnimator: Figure, screenShaker: Shaker, animatorHolder: Holder,
             dashAimer: test/aimer, statusAnimator: Caption, smoothFollow: Rig,
             inputScaleFactor: 10, maxAimDistance: 10, dashAimersCount: 3, maxBounceCount: 4,
             enemyTimeScale: 0.1, speed: 60, deathSpeed: 500, screenShakeProbability: 0, comboCd: 1}
    children:
      Figure:
        PlayerAnimator: {mainSkin: Model, mainAnimator: Model, animatorHolder: Holder,
                         playerSpeed: 5, playerSpeedDecreaseFactor: 5,
                         onStruckParticles: [test/puff]}
        children:
          Holder: {children: {Model: {Animator: {controller: {states: {IdleToHold: {}}}}}}}
  Rig:
    SmoothFollow: {followed: Focus, followedTransforms: [Player], BARYYY: Focus}
    children:
      Shaker:
        ScreenShaker: {shakeDuration: 0.1}
        CameraCinematic: {winSequencePlayer: ., smoothFollow: Rig, bossWinCamSmoothTime: 0.1}
        SequencePlayer: {}
        children: {Camera: {position: [0, -5, -20], Camera: {}}}
  Focus: {}
  Caption: {StatusAnimator: {mainAnimator: ., comboText: .}, Animator: {}, Text: {}}
  Hud:
    InGameHud: {coins: ., mapProgression: ., pendingCoins: .}
    DropableSystem: {coinSystem: ., coinTemplate: test/puff, coinMultiplier: [1, 2]}
    CoinSystem: {}
    Slider: {}
    Text: {}
)";

}  // namespace

ArenaTest::ArenaTest() {
    options.modules.emplace_back(Trelvane::RegisterTypes);
    files["test.yaml"] = kTemplates;
    Launch();
    stage = Spawn(kStage);
    player = Find<Trelvane::Player>();
    player->playerWin.Subscribe([this] { ++wins; });
    player->playerDiesByBullet.Subscribe([this] { ++deaths; });
    player->playerDiesByCloseAttack.Subscribe([this] { ++deaths; });
    player->Init();
}

// The doubled braces come out as single ones, which makes the text one flow map. Empty `fields`
// leave a trailing comma, which YAML allows.
ArenaTest::Enemy& ArenaTest::SpawnEnemy(Vec2 position, const std::string& fields) {
    return *Spawn(fmt::format("{{from: test/enemy, position: [{}, {}, 0], {}}}", position.x,
                              position.y, fields))
                .GetComponent<Enemy>();
}

// The size is the full extent: a wall at y -6 with height 1 has its upper edge at -5.5.
void ArenaTest::SpawnWall(Vec2 center, Vec2 size) {
    Spawn(fmt::format("{{tag: Wall, position: [{}, {}, 0], BoxCollider: {{size: [{}, {}]}}}}",
                      center.x, center.y, size.x, size.y));
}

void ArenaTest::Aim(Vec2 way) {
    // The finger moves against the aim: for (0, 5) it goes from (270, 480) down to (270, 430).
    pointer.Press(kFinger);
    pointer.MoveTo(kFinger - way * 10.0F);
}

void ArenaTest::Dash(Vec2 way) {
    Aim(way);
    pointer.Release();
    // A failed assertion here leaves only Dash(), and the calling test goes on.
    ASSERT_TRUE(PlayUntil([&] { return !player->IsDashing(); }));
}
