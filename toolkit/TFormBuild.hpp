// A window built from its description (formlayout), in the toolkit's own
// vocabulary, the same for both editions' TForm: its caption, place, size
// and font, then each control made by its kind, in the order the description
// gives, with its place, size, font, color, text, tool-tip and pointer; the
// focus cycle; and what assistive technology is told of the cycle's
// controls. Which control each edition's TForm keeps, and how it owns it, is
// that TForm's.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "FormLayout.hpp"

class TControl;
class TForm;

namespace formbuild {

// Called with each control as it is made, before anything else is asked of it.
using TAdopt = std::function<void(const formlayout::TControlLine& line, TControl* control)>;

// Builds the form from form.Layout(). Throws std::invalid_argument where the
// description asks for what no control of its kind can be.
void Build(TForm& form, const TAdopt& adopt);

// The controls a form keeps by their names in the description.
using TControlsByName = std::map<std::string, TControl*, std::less<>>;

// The control of that name; throws std::invalid_argument where there is none.
TControl* Named(const TControlsByName& controls, std::string_view name);

}  // namespace formbuild
