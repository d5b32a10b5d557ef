#pragma once

#include <type_traits>
#include <utility>

namespace engine {

template <class Signature>
class FunctionRef;

/// A callable parameter that neither copies nor allocates. It must not outlive the call it is passed to.
template <class Result, class... Args>
class FunctionRef<Result(Args...)> {
public:
    template <class F>
    requires(!std::is_same_v<F, FunctionRef> && std::is_invocable_r_v<Result, const F&, Args...>)
        FunctionRef(const F& function)
        : function(&function), call([](const void* f, Args... args) {
              return static_cast<Result>((*static_cast<const F*>(f))(std::forward<Args>(args)...));
          }) {}

    Result operator()(Args... args) const { return call(function, std::forward<Args>(args)...); }

private:
    const void* function;
    Result (*call)(const void*, Args...);
};

}  // namespace engine
