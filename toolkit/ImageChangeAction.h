#pragma once

#include <string>

#include "engine/actions/ActionInterval.h"

// Swaps a sprite's picture once the action's time has passed. The swap is handed to the sprite
// as an action of its own, so stopping the sequence that holds this action does not cancel it;
// stopping the sprite's actions does.
class ImageChangeAction : public engine::ActionInterval {
public:
    static ImageChangeAction* create(const std::string& file, float duration);
    static ImageChangeAction* create(const std::string& file);

    virtual const std::string& getFileName() const { return fileName_; }
    virtual bool init(const std::string& file, float duration);
    virtual bool init(const std::string& file);

    using engine::ActionInterval::clone;
    virtual ImageChangeAction* clone();

    void startWithTarget(engine::Node* target) override;

private:
    std::string fileName_;
};
