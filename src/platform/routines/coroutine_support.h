#pragma once
// The C++20 coroutine library types under one name, platform::co. Standard libraries that
// predate <coroutine> (libc++ 13, the browser build's) have them in <experimental/coroutine>,
// which clang 14 accepts for co_await as well.

#if __has_include(<coroutine>)
#include <coroutine>
namespace platform::co {
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
using std::suspend_never;
}  // namespace platform::co
#else
#include <experimental/coroutine>
namespace platform::co {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace platform::co
#endif
