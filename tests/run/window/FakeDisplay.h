#pragma once

#include "display/DisplayBackEnd.h"

#include <memory>
#include <utility>
#include <vector>

// A display whose modes, stored settings and answers a test sets, and which
// records every change asked of it. The state is shared, so the test keeps
// reading it after the program took the back end.
struct FakeDisplayState {
    display::DisplayModeRecord stored;
    std::vector<display::DisplayModeRecord> modes;
    QSize desktop;
    bool refuses = false;
    int enumerations = 0;
    std::vector<std::pair<display::DisplayModeRecord, uint32_t>> applied;
};

class FakeDisplay : public display::DisplayBackEnd {
public:
    explicit FakeDisplay(std::shared_ptr<FakeDisplayState> state) : state_(std::move(state)) {}

    std::optional<display::DisplayModeRecord> storedSettings() override { return state_->stored; }
    std::optional<display::DisplayModeRecord> mode(int index) override {
        ++state_->enumerations;
        if (index < 0 || index >= static_cast<int>(state_->modes.size())) return std::nullopt;
        return state_->modes[index];
    }
    display::ChangeResult apply(const display::DisplayModeRecord &record, uint32_t fields) override {
        state_->applied.push_back({record, fields});
        if (state_->refuses) return display::ChangeResult::BadMode;
        state_->desktop = QSize(record.width, record.height);
        return display::ChangeResult::Successful;
    }
    QSize desktopSize() override { return state_->desktop; }

private:
    std::shared_ptr<FakeDisplayState> state_;
};
