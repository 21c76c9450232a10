#pragma once

#include <string>

#include "engine/actions/ActionInterval.h"

// Plays a sound effect for exactly its duration: the effect starts when the action starts and is
// stopped when the action stops, whether its time ran out or its node's actions were stopped.
// Voice lines are chained with it inside sequences.
class SoundAction : public engine::ActionInterval {
public:
    static SoundAction* create(const std::string& file, float duration, int loop);

    virtual const std::string& getFileName() const { return fileName_; }
    virtual unsigned getID() const { return effectId_; }
    virtual int getIDD() const { return loop_; }
    virtual bool init(const std::string& file, float duration, int loop);

    // The non-const copies do not replace the engine's, so a sequence holding this action is
    // never copied or reversed; the engine's const forms stay visible.
    using engine::ActionInterval::clone;
    using engine::ActionInterval::reverse;
    virtual SoundAction* clone();
    virtual SoundAction* reverse();

    void startWithTarget(engine::Node* target) override;
    void stop() override;

private:
    std::string fileName_;
    unsigned effectId_ = 0;
    int loop_ = 0;
};
