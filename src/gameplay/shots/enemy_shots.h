#pragma once

#include <string>

#include "gameplay/mission_part.h"

namespace torvane {

class Person;

/// One of the pool enBullet_N: the flash `boxx_2` and the tracer `boxx_1` with its streak `boxx`.
class EnemyShot final : public Clip {
public:
    std::string aim;  ///< The child of the level that it flies to; empty for the player.
    bool willHit = false;
    double timer = 0;
    Point speed;

    void expose(Fields& fields) override;
};

/// The fire of persons, helicopters and scripted gunmen, and the harm it does to the player.
class EnemyShots : MissionPart {
public:
    using MissionPart::MissionPart;

    void setUp();
    void update();

    /// A shot of a person's burst, at his `attackAim`.
    void enemyBulletGo(const Person& shooter);
    /// A shot at the player from a level point, drawn just in front of `shooter` if one is given. It hurts
    /// if the player's grace has run out.
    EnemyShot& fireAtPlayer(Point muzzle, double scale, const Clip* shooter = nullptr);
    /// The player takes a hit.
    void hited(double damage);

private:
    void flyAtPlayer(EnemyShot& shot);
    void flyAtTarget(EnemyShot& shot);
    void arrive(const EnemyShot& shot);
};

}  // namespace torvane
