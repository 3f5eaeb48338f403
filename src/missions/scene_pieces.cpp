/*
 * Fires the cues of two animated pieces when they reach their first frame.
 */
#include "missions/scene_pieces.h"

#include "gameplay/mission.h"

namespace torvane {

void ImpactEmitter::onFrame(int frame) {
    if (frame != 1) return;
    setVisible(false);
    root().sfxGo(Sfx::EnemyShot);
    Mission& mission = Mission::of(root());
    // The clip's own origin goes through stage coordinates into the level's, where the shards are
    // placed.
    mission.effects.partsGo(3, mission.level().fromStage(toStage({})), 0.2, {}, Debris::Shards, 2);
}

void CloudySky::onFrame(int frame) {
    if (frame != 1) return;
    for (int cloud = 1; cloud <= 4; ++cloud) child(numbered("cloud", cloud)).gotoAndPlay(10 * cloud);
}

}  // namespace torvane
