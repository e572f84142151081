#pragma once
// A type-safe printf-style formatter. Conversions follow printf (%d %i %u %f
// %g %e %x %s %c %p %% with flags, width and precision); %@ takes the text of
// an object: a string, a number, or anything with a description() member
// (also through a pointer or shared_ptr). Arguments are checked at run time:
// a conversion that does not fit its argument prints the argument's text
// rather than reading memory of the wrong type.
#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

class QString;

namespace kt::format {

// One argument, reduced to a small closed set of kinds.
struct Arg {
    std::variant<long long, unsigned long long, double, std::string, const void*, bool> value;
};

template <typename T>
concept Describable = requires(const T& t) {
    { t.description() } -> std::convertible_to<std::string>;
};

std::string fromQString(const QString& s);

template <typename T> Arg makeArg(const T& v) {
    using D = std::decay_t<T>;
    if constexpr (std::is_same_v<D, bool>) {
        return Arg{v};
    } else if constexpr (std::is_same_v<D, char>) {
        return Arg{static_cast<long long>(v)};
    } else if constexpr (std::is_integral_v<D> && std::is_signed_v<D>) {
        return Arg{static_cast<long long>(v)};
    } else if constexpr (std::is_integral_v<D>) {
        return Arg{static_cast<unsigned long long>(v)};
    } else if constexpr (std::is_enum_v<D>) {
        return Arg{static_cast<long long>(v)};
    } else if constexpr (std::is_floating_point_v<D>) {
        return Arg{static_cast<double>(v)};
    } else if constexpr (std::is_convertible_v<const D&, std::string_view>) {
        return Arg{std::string(std::string_view(v))};
    } else if constexpr (std::is_same_v<D, QString>) {
        return Arg{fromQString(v)};
    } else if constexpr (Describable<D>) {
        return Arg{std::string(v.description())};
    } else if constexpr (requires {
                             v.get();
                             *v;
                         }) { // smart pointers
        if (!v)
            return Arg{std::string("(null)")};
        return makeArg(*v);
    } else if constexpr (std::is_pointer_v<D>) {
        if constexpr (Describable<std::remove_cv_t<std::remove_pointer_t<D>>>) {
            if (!v)
                return Arg{std::string("(null)")};
            return makeArg(*v);
        } else {
            return Arg{static_cast<const void*>(v)};
        }
    } else {
        static_assert(sizeof(D) == 0, "KTFormat: argument type has no text form");
    }
}

std::string formatArgs(std::string_view format, const std::vector<Arg>& args);

} // namespace kt::format

template <typename... Args> std::string KTFormat(std::string_view format, const Args&... args) {
    return kt::format::formatArgs(format, {kt::format::makeArg(args)...});
}
