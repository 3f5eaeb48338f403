#pragma once

#include "story/cutscene.h"

namespace torvane {

/// Cutscene 12, which stops to give the player one shot at Allen's head and five seconds to take it.
class FinalShot final : public Cutscene {
public:
    using Cutscene::Cutscene;

    static constexpr int aimFrame = 1071;

    void expose(Fields& fields) override;

private:
    struct Record {
        bool canMove = true;  ///< The shot is still to be taken.
        int pressedTimer = 0;
        int timer = 0;
        int deathTimer = 0;
        double allenFrame = 50;
        double allenSpeed = 0.2;
        double slowBulletFrame = 35;
        double slowBulletSpeed = 0.5;
    };

    void onFrame(int frame) override;
    void startAiming();
    void aim();
    void pullTrigger();
    void moveAllen();
    void playFailure();
    void flyBullet();

    Record aa;
};

}  // namespace torvane
