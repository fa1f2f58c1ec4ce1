/*
 * Passes the game's types to the reflection registry, grouped roughly by area, from the player
 * through enemies, weapons and map to the economy and the interface. The types are template
 * arguments, so a new one needs its header above and its name in one of the calls. Classes such as
 * `Bullet` and `Autogun` use BOOST_DESCRIBE_CLASS to list their base and their set-up fields, and
 * leave out running state such as `_deflected`.
 */
#include "game/register_types.h"

#include "base/reflection/register.h"
#include "engine/animation/animator.h"
#include "engine/animation/sequence_player.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/outline.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/widget_group.h"
#include "game/camera/boss_camera.h"
#include "game/camera/camera_cinematic.h"
#include "game/camera/screen_shaker.h"
#include "game/camera/smooth_follow.h"
#include "game/economy/chest_behaviour.h"
#include "game/economy/chest_manager.h"
#include "game/economy/coin_system.h"
#include "game/economy/dropable_system.h"
#include "game/economy/shop_item.h"
#include "game/economy/shop_manager.h"
#include "game/economy/skin_system.h"
#include "game/enemies/autogun_boss_fight.h"
#include "game/enemies/boss_fight.h"
#include "game/enemies/boss_level.h"
#include "game/enemies/close_range_attack.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_animator.h"
#include "game/enemies/hit_point_display.h"
#include "game/enemies/melee_attack.h"
#include "game/enemies/melee_attack_graphics.h"
#include "game/enemies/shield.h"
#include "game/flow/homescreen.h"
#include "game/flow/in_game_hud.h"
#include "game/flow/pelkor_splashscreen.h"
#include "game/flow/progress_bar_behaviour.h"
#include "game/flow/shop_bttn_behaviour.h"
#include "game/flow/status_animator.h"
#include "game/flow/stopwatch.h"
#include "game/flow/wheel_rotator.h"
#include "game/map/area_zone.h"
#include "game/map/bumper.h"
#include "game/map/deck_creator.h"
#include "game/map/deflect_behaviour.h"
#include "game/map/destructible.h"
#include "game/map/destructible_group.h"
#include "game/map/map_generator.h"
#include "game/player/dash_aimer.h"
#include "game/player/player.h"
#include "game/player/player_animator.h"
#include "game/player/player_input.h"
#include "game/weapons/autogun.h"
#include "game/weapons/bullet.h"
#include "game/weapons/bullet_storm.h"
#include "game/weapons/fireball_wand.h"
#include "game/weapons/flame_hazard.h"
#include "game/weapons/flame_thrower.h"
#include "game/weapons/flamethrower_shooting_routine.h"
#include "game/weapons/landmine.h"
#include "game/weapons/landmine_thrower.h"
#include "game/weapons/storm.h"

namespace Trelvane {

// The using directives let names from both namespaces stand unqualified, but only inside this
// function. A name that existed in both would be ambiguous here and need its qualifier.
void RegisterTypes() {
    using Reflection::Register;
    using namespace BadGuys;
    using namespace Weapons;

    // `DashPoint` is listed beside the components although the dash handles it as a plain value,
    // held in a vector and copied into its routines.
    Register<Player, PlayerInput, PlayerAnimator, DashAimer, DashPoint>();

    Register<Enemy, EnemyAnimator, HitPointDisplay, BossLevel, BossFight, AutogunBossFight>();
    Register<MeleeAttack, Shield, MeleeAttackGraphicRange, MeleeAttackGraphicStatus,
             CloseRangeAttack>();

    Register<ShootingRoutine, FlamethrowerShootingRoutine>();
    // `FlameHazard` derives from Component and not from `Weapon`; it stands here because it does
    // the burning for the flames that `FlameThrower` turns on.
    Register<Weapon, Autogun, FireballWand, BulletStorm, FlameThrower, FlameHazard, LandmineThrower,
             LandmineThrowerAnimator>();
    // `Bullet` describes `IBullet` as its base, but the interface has no entry of its own in these
    // calls.
    Register<Bullets::Bullet, Bullets::Storm, Bullets::Landmine>();

    Register<Map::MapGenerator, Map::Chunk, Map::Decks::ChunkDeck, Map::Levels::Level,
             Map::Environment::EnvironmentItem>();
    Register<Bumper, AreaZone, DeflectBehaviour, Map::Decks::DeckCreator>();
    // The namespace and its main class share a name, hence the doubled qualifier. A dash point
    // holds references to this class, and the player breaks them on arrival.
    Register<Destructible::Destructible, Destructible::Crate, Destructible::TutoDirection,
             Destructible::DestructibleGroup>();

    Register<Camera::SmoothFollow, Camera::ScreenShaker, Camera::CameraCinematic,
             Camera::BossCamera>();

    // `LinelingSkin` is the described base of `PlayerAnimator`, which the first call already
    // registered, so the calls do not run from base to derived.
    Register<Money::MoneySystem, Money::CoinSystem, Dropable::DropableSystem,
             Skins::LinelingSkin>();

    Register<Skins::SkinItem, Skins::SkinSystem, Shop::ShopManager, Shop::ShopItem,
             Chest::ChestManager, Chest::ChestBehaviour>();
    Register<Ui::Homescreen, TrelvaneAnalytics, Pelkor::PelkorSplashscreen>();
    // `StatusAnimator` is where the player sends the kill count of a finished combo.
    Register<InGameHud, StatusAnimator, Timer::Stopwatch, Ui::ProgressBarBehaviour,
             Ui::ProgressionLevelAnimator, Ui::ShopBttnBehaviour, Ui::SnappingScrollRect,
             Ui::WheelRotator>();
}

}  // namespace Trelvane
