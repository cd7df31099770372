#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/core/Exceptions.h"

// Where a failure happened: the head names (owner, member, joined by ".") and the labelled lines
// of the report. Built from string views so that naming a method costs nothing until it fails.
struct LocationLine {
    std::string_view label;
    std::string_view name;
};

class Location {
  public:
    constexpr Location() = default;

    std::string firstLine() const;
    // The first line, an empty line, then the labelled lines, with no final line end.
    std::string text() const;

    std::array<std::string_view, 3> head{};
    std::size_t headCount = 0;
    std::array<LocationLine, 4> lines{};
    std::size_t lineCount = 0;
};

// The forms of location text, one per kind of member.
namespace where {

// More head names or lines than a location holds raise InvalidArgumentException (at compile
// time, a location built as a constant fails to compile).
constexpr Location make(std::initializer_list<std::string_view> head,
                        std::initializer_list<LocationLine> lines) {
    Location l;
    if (head.size() > l.head.size() || lines.size() > l.lines.size()) {
        throw InvalidArgumentException("Location: too many names or lines");
    }
    for (auto h : head) {
        l.head[l.headCount++] = h;
    }
    for (auto line : lines) {
        l.lines[l.lineCount++] = line;
    }
    return l;
}

// Method of a class that is neither a window nor a control class.
constexpr Location classMethod(std::string_view cls, std::string_view method) {
    return make({cls, method}, {{"CLASS: ", cls}, {"METHOD: ", method}});
}
constexpr Location moduleMethod(std::string_view module, std::string_view method) {
    return make({module, method}, {{"MODULE: ", module}, {"METHOD: ", method}});
}
constexpr Location windowMethod(std::string_view window, std::string_view method) {
    return make({window, method}, {{"WINDOW: ", window}, {"METHOD: ", method}});
}
// An event a window handles for itself ("winMain.Resized").
constexpr Location windowEvent(std::string_view window, std::string_view event) {
    return make({window, event}, {{"WINDOW: ", window}, {"EVENT NAME: ", event}});
}
// An event handler of a control placed on a window ("winAboutBox.labName.Opening").
constexpr Location controlEvent(std::string_view window, std::string_view control,
                                std::string_view event) {
    return make({window, control, event},
                {{"WINDOW: ", window}, {"CONTROL: ", control}, {"EVENT: ", event}});
}
// A handler that a window adds to one of its custom-control instances.
constexpr Location customControlInstance(std::string_view window, std::string_view instance,
                                         std::string_view controlClass, std::string_view handler) {
    return make({window, instance, handler}, {{"CUSTOM_CONTROL_NAME: ", controlClass},
                                              {"CUSTOM_CONTROL_INSTANCE: ", instance},
                                              {"WINDOW: ", window},
                                              {"EVENT HANDLER: ", handler}});
}

// Owner labels of the control classes.
inline constexpr std::string_view kCustomControl = "CUSTOM CONTROL: ";
inline constexpr std::string_view kCustomControlName = "CUSTOM CONTROL NAME: ";

constexpr Location controlClassMethod(std::string_view ownerLabel, std::string_view cls,
                                      std::string_view method) {
    return make({cls, method}, {{ownerLabel, cls}, {"METHOD NAME: ", method}});
}
constexpr Location controlClassEvent(std::string_view ownerLabel, std::string_view cls,
                                     std::string_view event) {
    return make({cls, event}, {{ownerLabel, cls}, {"EVENT HANDLER: ", event}});
}
// A menu handler of the application object or a window: "APP:  name", two blanks.
constexpr Location menuHandler(std::string_view owner, std::string_view handler) {
    return make({owner, handler}, {{"APP:  ", handler}});
}

}  // namespace where
