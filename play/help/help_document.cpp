#include "play/help/help_document.h"

#include "lang/texts.h"

namespace help {

namespace {
using enum HelpStyle;

constexpr HelpLine kDocument[] = {
    {title, lang::text("help.title").view()},
    {gap, ""},
    {body, lang::text("help.about(0)").view()},
    {body, lang::text("help.about(1)").view()},
    {body, lang::text("help.about(2)").view()},
    {body, lang::text("help.about(3)").view()},
    {body, lang::text("help.about(4)").view()},
    {body, lang::text("help.about(5)").view()},
    {gap, ""},
    {heading, lang::text("help.Form4").view()},
    {body, lang::text("help.Form4(0)").view()},
    {body, lang::text("help.Form4(1)").view()},
    {body, lang::text("help.Form4(2)").view()},
    {body, lang::text("help.Form4(3)").view()},
    {gap, ""},
    {heading, lang::text("help.Form1").view()},
    {body, lang::text("help.Form1(0)").view()},
    {gap, ""},
    {heading, lang::text("help.Form2").view()},
    {body, lang::text("help.Form2(0)").view()},
    {body, lang::text("help.Form2(1)").view()},
    {body, lang::text("help.Form2(2)").view()},
    {body, lang::text("help.Form2(3)").view()},
    {body, lang::text("help.Form2(4)").view()},
    {body, lang::text("help.Form2(5)").view()},
    {body, lang::text("help.Form2(6)").view()},
    {body, lang::text("help.Form2(7)").view()},
    {body, lang::text("help.Form2(8)").view()},
    {body, lang::text("help.Form2(9)").view()},
    {body, lang::text("help.Form2(10)").view()},
    {gap, ""},
    {heading, lang::text("help.Form3").view()},
    {body, lang::text("help.Form3(0)").view()},
    {gap, ""},
    {body, lang::text("help.anywhere(0)").view()},
    {body, lang::text("help.anywhere(1)").view()},
};
}  // namespace

std::span<const HelpLine> help_document() { return kDocument; }

}  // namespace help
