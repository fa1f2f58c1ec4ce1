#pragma once

/// The names of the classes that the game's components hold handles to. They all point at one
/// another, so their headers include this in place of each other.

namespace Engine {
class Animator;
class Image;  // NOLINT(bugprone-forward-declaration-namespace): the widget, not Platform's picture
class LayoutRect;
class MeshRenderer;
class Outline;
class ParticleSystem;
class ScrollView;
class SequencePlayer;
class Slider;
class Sprite;
class SpriteRenderer;
class Text;
class TrailRenderer;
class WidgetGroup;
}  // namespace Engine

namespace Trelvane {

class DashAimer;
class InGameHud;
class MeleeAttack;
class Player;
class PlayerAnimator;
class Shield;
class StatusAnimator;
class TrelvaneAnalytics;

namespace BadGuys {
class BossLevel;
class Enemy;
class EnemyAnimator;
class ShootingRoutine;
}  // namespace BadGuys

namespace Camera {
class CameraCinematic;
class ScreenShaker;
class SmoothFollow;
}  // namespace Camera

namespace Chest {
class ChestManager;
}

namespace Destructible {
class Destructible;
}

namespace Dropable {
class DropableSystem;
}

namespace Map {
class MapGenerator;
}

namespace Money {
class MoneySystem;
}

namespace Shop {
class ShopManager;
}

namespace Skins {
class SkinItem;
class SkinSystem;
}  // namespace Skins

namespace Ui {
class ProgressBarBehaviour;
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
