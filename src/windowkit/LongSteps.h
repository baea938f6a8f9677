#pragma once
// The one rule for the busy cursor of a window's steps. A step is what a control of a
// window starts by the signal that announces a user's change (a popup's choice, a tab page,
// a ticked row, a pressed button or box, an edited field, a moved slider) and lasts until
// its handler returns. Every window connects such handlers through LongSteps::Connect (not
// QObject::connect): the handler then runs inside a Scope, which asks the window that holds
// the control whether the step may be long (ChildWindow::ExpectsLongStep: the window's work
// past its threshold). When it may, the step runs inside a LongWork that expects long work,
// so the busy cursor shows from before the handler's first statement; a shorter step runs
// as it is, and the handlers' own LongWork blocks report to the step's.
//
// The handler may be a member function of the receiver or any callable, and may take fewer
// of the signal's arguments than the signal gives, as with QObject::connect.
#include <QObject>

#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

class LongWork;

namespace LongSteps {

// One step of the window that holds `control` (its nearest ancestor that is a ChildWindow;
// none: nothing shows).
class Scope {
public:
    explicit Scope(const QObject* control);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    std::unique_ptr<LongWork> work_;
};

namespace Detail {

template <class F, class Arguments, std::size_t... I>
constexpr bool TakesFirst(std::index_sequence<I...>)
{
    return std::is_invocable_v<F&, std::tuple_element_t<I, Arguments>...>;
}

// Calls f with the longest leading part of the arguments it takes.
template <std::size_t N, class F, class Arguments>
void CallWithFirst(F& f, Arguments& arguments)
{
    if constexpr (TakesFirst<F, Arguments>(std::make_index_sequence<N>{})) {
        [&]<std::size_t... I>(std::index_sequence<I...>) { std::invoke(f, std::get<I>(arguments)...); }(std::make_index_sequence<N>{});
    } else {
        static_assert(N > 0, "the handler takes none of the arguments the signal gives");
        if constexpr (N > 0) CallWithFirst<N - 1>(f, arguments);
    }
}

} // namespace Detail

// Connects the control's signal to the receiver's handler as a step of the control's window.
template <class Sender, class Signal, class Receiver, class Handler>
QMetaObject::Connection Connect(const Sender* control, Signal signal, Receiver* receiver, Handler handler)
{
    return QObject::connect(control, signal, receiver, [control, receiver, handler](auto&&... values) {
        const Scope step(control);
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            auto arguments = std::forward_as_tuple(receiver, values...);
            Detail::CallWithFirst<1 + sizeof...(values)>(handler, arguments);
        } else {
            auto arguments = std::forward_as_tuple(values...);
            Handler call = handler;
            Detail::CallWithFirst<sizeof...(values)>(call, arguments);
        }
    });
}

} // namespace LongSteps
