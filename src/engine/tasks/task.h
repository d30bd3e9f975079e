#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

class TaskRun;

/// What a suspended task is waiting for. A wait always lasts until a later frame.
struct Wait {
    int frames = 1;
    float gameSeconds = 0;
    float realSeconds = 0;
    std::function<bool()> condition;
};

/// A coroutine that describes behaviour over time. Nothing happens until it is given to Component::StartTask, or
/// awaited by another task, whose exceptions it then shares. Pass its arguments by value, and never make a
/// capturing lambda one.
class [[nodiscard]] Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
    };

    struct promise_type {
        TaskRun* run = nullptr;
        Handle caller;
        std::exception_ptr error;

        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Task(Task&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    ~Task() {
        if (handle) handle.destroy();
    }

    bool await_ready() const { return false; }
    Handle await_suspend(Handle caller);
    void await_resume() const;

private:
    friend class TaskRun;

    explicit Task(Handle handle) : handle(handle) {}

    Handle handle;
};

/// What `co_await` takes besides another task.
class [[nodiscard]] Awaiter {
public:
    Awaiter(Wait wait, bool over) : wait(std::move(wait)), over(over) {}

    bool await_ready() const { return over; }
    void await_suspend(Task::Handle waiting);
    void await_resume() const {}

private:
    Wait wait;
    bool over;
};

/// Goes on at once for a count below 1.
Awaiter Frames(int count);
Awaiter NextFrame();
Awaiter Seconds(float seconds);
/// Passes at any time scale.
Awaiter RealSeconds(float seconds);
Awaiter UntilTrue(std::function<bool()> condition);

/// Asks now, and then once a frame. Capture by reference: the task's locals outlast the wait.
template <class Condition>
Awaiter Until(Condition condition) {
    static_assert(std::is_trivially_destructible_v<Condition>, "g++ 12 destroys such captures twice in a co_await");
    return UntilTrue(condition);
}

/// Refers to a started task, or to none. Dropping it lets the task run on; awaiting it waits for the task's end.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<TaskRun> run) : run(std::move(run)) {}

    bool IsRunning() const;
    /// The task is not resumed again.
    void Stop() const;

    Awaiter operator co_await() const;

private:
    std::weak_ptr<TaskRun> run;
};

}  // namespace engine
