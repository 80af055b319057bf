#pragma once

#include "forms/MessageBox.h"

// While it lives, the first message box shows as usual and every later one is
// answered with its default button without being shown: a step that fails
// alike for each of hundreds of entries of a saved game (items the project no
// longer has, say) tells the player once, not hundreds of times.
class FirstBoxOnly {
public:
    FirstBoxOnly();
    ~FirstBoxOnly();
    FirstBoxOnly(const FirstBoxOnly &) = delete;
    FirstBoxOnly &operator=(const FirstBoxOnly &) = delete;

private:
    int Present(const forms::MessageBoxRequest &request);
    void Install();

    forms::MessageBoxPresenter previous_;
    bool shown_ = false;
};
