#pragma once

// Counts the handlers of the game window that are running, nested ones
// included: the deferred unload waits until none runs, so the window is never
// torn down under its own code. Subsystems whose handlers run on their own
// (a click, a timer's tick) are handed it and count themselves in.
class HandlerDepth {
public:
    bool IsHandlerRunning() const { return depth_ > 0; }
    // How many are running, nested ones counted each.
    int Count() const { return depth_; }

private:
    friend class HandlerScope;
    int depth_ = 0;
};

// Counts a running handler for as long as it lives.
class HandlerScope {
public:
    explicit HandlerScope(HandlerDepth &handlers) : handlers_(handlers) { ++handlers_.depth_; }
    ~HandlerScope() { --handlers_.depth_; }
    HandlerScope(const HandlerScope &) = delete;
    HandlerScope &operator=(const HandlerScope &) = delete;

private:
    HandlerDepth &handlers_;
};
