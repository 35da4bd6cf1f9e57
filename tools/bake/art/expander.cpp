/*
 * Draws a picture by walking its nodes recursively and writing plain SVG into one `Document`.
 * `draw` evaluates the attributes of each node and sends it one of three ways: SVG elements pass
 * through, built-in shapes draw themselves, and the rest refers to content elsewhere. That content
 * comes back through `drawChildren` with the scope and frame that belong to it. Frames live on the
 * call stack and point to their callers, so none may be kept after its call returns.
 */
#include "bake/art/expander.h"

#include <fmt/format.h>

#include "bake/art/expression.h"
#include "bake/art/flow.h"
#include "bake/art/shapes.h"
#include "bake/art/vocabulary.h"

namespace bake {
namespace {

// The picture itself has depth 0, so 40 nested calls pass and the next one throws, which stops a
// part that calls itself.
constexpr int kDeepestCall = 40;

/// The picture or part being drawn, and the call that led to it, whose content `<children/>` draws.
struct Frame {
  // The source whose text is being drawn; part names are looked up from here.
  const Source& source;
  int depth = 0;
  const Frame* caller = nullptr;
  pugi::xml_node call;
  const Scope* callerScope = nullptr;
};

/// "WIDTH [COLOUR]", with the colour resolved.
std::string evaluateHalo(std::string_view text, const Scope& scope) {
  // Blanks inside leading braces do not separate. With w = 3, "{w * 2} #fff" splits after the
  // brace into the width 6 and the colour "#fff". Without a colour, the name `ink` is looked up in
  // the scope.
  const size_t space = text.find(' ', text.starts_with('{') ? text.find('}') : 0);
  const std::string_view color = space == std::string_view::npos ? "ink" : text.substr(space + 1);
  return fmt::format("{} {}", interpolate(text.substr(0, space), scope), evaluatePaint(color, scope));
}

std::string evaluateAttribute(pugi::xml_attribute attribute, const Scope& scope) {
  const std::string_view name = attribute.name();
  if (name == "halo") {
    return evaluateHalo(attribute.value(), scope);
  }
  // A paint without braces is an expression, so a bare word there is a name to look up. In other
  // attributes only the parts in braces are evaluated.
  return isPaintAttribute(name) ? evaluatePaint(attribute.value(), scope)
                                : interpolate(attribute.value(), scope);
}

/// The other attributes of a part's call are its arguments, which `bindArguments` reads.
Attributes evaluateAttributes(pugi::xml_node node, const Scope& scope, bool onlyPlacing) {
  Attributes attributes;
  for (const pugi::xml_attribute attribute : node.attributes()) {
    const std::string name = attribute.name();
    // `if` is dropped here so that it cannot end up in the markup.
    if (name != "if" && (!onlyPlacing || isPlacingAttribute(name))) {
      attributes.set(name, evaluateAttribute(attribute, scope));
    }
  }
  return attributes;
}

Scope bindArguments(const Part& part, pugi::xml_node call, const Scope& callerScope) {
  // A misspelt argument would otherwise be ignored without notice and the default used.
  for (const pugi::xml_attribute argument : call.attributes()) {
    const std::string_view name = argument.name();
    if (!part.node.attribute(argument.name()) && !isPlacingAttribute(name) && name != "part") {
      throw Error(
          fmt::format("the part '{}' has no parameter '{}'", part.node.attribute("name").value(), name));
    }
  }
  // Starts from the constants of the part's own file, not from the caller's scope, so a part sees
  // the caller's values only as arguments.
  Scope scope = part.source->constants.inner();
  for (const pugi::xml_attribute parameter : part.node.attributes()) {
    if (const pugi::xml_attribute argument = call.attribute(parameter.name())) {
      scope.set(parameter.name(), evaluateArgument(argument.value(), callerScope));
    } else if (std::string_view(parameter.name()) != "name") {
      // Defaults are evaluated in the new scope, in the order of declaration, so one can build on
      // parameters before it. With w="10" h="{w * 2}", a call that sets w="4" gets h = 8.
      scope.set(parameter.name(), evaluateArgument(parameter.value(), scope));
    }
  }
  return scope;
}

class Expander {
 public:
  // Serves a single picture, because the document keeps growing and is not cleared.
  explicit Expander(const Catalogue& catalogue) : catalogue_(catalogue) {}

  std::string run(const Picture& picture) {
    drawChildren(picture.node, picture.scope, {*picture.source}, {});
    return document_.finish(picture.width, picture.height);
  }

 private:
  /// One element with everything that drawing it depends on.
  struct Element {
    pugi::xml_node node;
    // Scope and frame are borrowed, so an element is valid only while its `draw` runs.
    const Scope& scope;
    const Frame& frame;
    Attributes attributes;
    Light light;
  };

  void drawChildren(pugi::xml_node parent, const Scope& outer, const Frame& frame, Light light) {
    if (frame.depth > kDeepestCall) {
      throw Error("parts or pictures call each other without end");
    }
    // `light` is handed on by value, so what one child changes does not reach its siblings.
    walkChildren(catalogue_.library(), frame.source, parent, outer,
                 [&](pugi::xml_node node, const Scope& scope) { draw(node, scope, frame, light); });
  }

  void draw(pugi::xml_node node, const Scope& scope, const Frame& frame, Light light) {
    if (node.type() != pugi::node_element) {
      // Escaping comes after the braces are filled, so a value that holds "<" or "&" stays text as
      // well.
      document_.write(escapeXml(interpolate(node.value(), scope)));
      return;
    }
    const std::string_view name = node.name();
    // A name that is neither SVG nor built in is taken for a part. For calls only the placing
    // attributes are evaluated here.
    const bool isCall = name == "call" || !(isSvgElement(name) || isBuiltInElement(name));
    Attributes attributes = evaluateAttributes(node, scope, isCall);
    // Must run before the attributes are moved into the element. The light it returns applies to
    // the element and everything inside it.
    const Placement placement = takePlacement(attributes, light, document_);
    Element element{node, scope, frame, std::move(attributes), placement.light};
    if (isSvgElement(name)) {
      passThrough(element, placement.groupAttributes);
    } else if (const Shape shape = findShape(name)) {
      grouped(placement.groupAttributes, [&] {
        // The shape gets the drawing of its children as a function and so decides where in its
        // markup they go.
        shape({document_, element.attributes, element.light,
               [&] { drawChildren(node, scope, frame, element.light); }});
      });
    } else {
      // Taken out before `markup` is called, or the picture's name would become an attribute of
      // the group.
      const std::string picture = element.attributes.take("picture", "");
      grouped(placement.groupAttributes + element.attributes.markup(),
              [&] { drawReference(element, picture); });
    }
  }

  void grouped(const std::string& groupAttributes, const std::function<void()>& drawContent) {
    if (groupAttributes.empty()) {
      drawContent();
      return;
    }
    document_.write(fmt::format("<g{}>", groupAttributes));
    drawContent();
    document_.write("</g>");
  }

  void passThrough(Element& element, const std::string& placing) {
    for (const char* const name : {"fill", "stroke"}) {
      if (const auto paint = element.attributes.take(name)) {
        // Gradient calls mean nothing in SVG, so they are swapped for references to definitions.
        element.attributes.set(name, document_.paint(*paint));
      }
    }
    document_.write(fmt::format("<{}{}{}>", element.node.name(), placing, element.attributes.markup()));
    drawChildren(element.node, element.scope, element.frame, element.light);
    document_.write(fmt::format("</{}>", element.node.name()));
  }

  /// Draws what stands elsewhere: another picture, the caller's content or a part.
  void drawReference(const Element& element, const std::string& pictureName) {
    const std::string_view name = element.node.name();
    const Frame& frame = element.frame;
    if (name == "show") {
      const Picture& picture = catalogue_.picture(pictureName);
      // The shown picture uses its own source and stored scope. Its frame has no caller, so a
      // `<children/>` directly in it throws; the added depth catches pictures that show each
      // other.
      drawChildren(picture.node, picture.scope, {*picture.source, frame.depth + 1}, element.light);
    } else if (name == "children") {
      if (frame.caller == nullptr) {
        throw Error("<children/> stands outside a part");
      }
      // The content belongs to the place where it was written, so it is drawn with the caller's
      // scope and frame. A `<children/>` within it therefore means the content of the caller's own
      // call. Only the light comes from here.
      drawChildren(frame.call, *frame.callerScope, *frame.caller, element.light);
    } else if (name == "call") {
      // The name may be computed, so one call can pick among several parts.
      callPart(interpolate(element.node.attribute("part").value(), element.scope), element);
    } else {
      callPart(name, element);
    }
  }

  void callPart(std::string_view name, const Element& element) {
    const Part part = catalogue_.library().part(name, element.frame.source);
    // Remembers the calling node with its scope and frame, which `<children/>` needs to get back
    // to the caller's content.
    const Frame frame{*part.source, element.frame.depth + 1, &element.frame, element.node, &element.scope};
    drawChildren(part.node, bindArguments(part, element.node, element.scope), frame, element.light);
  }

  const Catalogue& catalogue_;
  Document document_;
};

}  // namespace

std::string expand(const Catalogue& catalogue, const Picture& picture) {
  return Expander(catalogue).run(picture);
}

}  // namespace bake
