#pragma once

/// The names of the classes that the game's components hold handles to. They all point at one
/// another, so their headers include this in place of each other.

namespace Engine {
class Animator;
class Image;
class MeshRenderer;
class Outline;
class ParticleSystem;
class SequencePlayer;
class Slider;
class SpriteRenderer;
class Text;
class TrailRenderer;
}  // namespace Engine

namespace Trelvane {

class DashAimer;
class InGameHud;
class MeleeAttack;
class Player;
class PlayerAnimator;
class Shield;
class StatusAnimator;

namespace BadGuys {
class BossLevel;
class Enemy;
class EnemyAnimator;
class ShootingRoutine;
}  // namespace BadGuys

namespace Camera {
class ScreenShaker;
class SmoothFollow;
}  // namespace Camera

namespace Destructible {
class Destructible;
}

namespace Money {
class MoneySystem;
}

namespace Weapons {
class Weapon;

namespace Bullets {
class Bullet;
class Landmine;
class Storm;
}  // namespace Bullets
}  // namespace Weapons

}  // namespace Trelvane
