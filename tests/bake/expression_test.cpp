/*
 * Feeds small templates and paint expressions to interpolate and evaluatePaint, then compares the
 * text that comes back or expects an Error. The tests share the fixture's scope, so the results
 * follow from n being 3, order being read from "07", and skin being both a string and a palette
 * colour.
 */
#include "bake/art/expression.h"

#include <utility>

#include <gtest/gtest.h>

#include "bake/art/error.h"

namespace bake {
namespace {

class Expression : public testing::Test {
 protected:
  Expression() {
    scope.set("n", Value(3.0));
    scope.set("order", Value::read("07"));
    scope.set("skin", Value("skin"));
  }

  // Must stand before scope, which is built from it.
  const Variables palette{{"skin", Value("#ff8000")}, {"black", Value("#000")}};
  Scope scope{palette};
};

TEST_F(Expression, FillsInBraces) {
  // With n at 3, 10-n-2 groups from the left to 5, and -n%2 keeps the minus sign. A value read
  // from 07 prints as written, while order+1 counts it as 7.
  for (const auto& [text, expected] : std::initializer_list<std::pair<const char*, const char*>>{
           {"{1+n*2} {(1+n)*2} {10-n-2} {-n%2}", "7 8 5 -1"},
           {"{1/n} {sin(180)} {cos(60)*100}", "0.3333 0 50"},
           {"a_{pad(n,3)}_{order}_{order+1}", "a_003_07_8"},
           {"{n lt 2 ? 'low' : n le 3 ? 'mid' : 'high'}", "mid"},
           {"{not n == 3 or n > 1 and order != 7}", "0"},
           {"{'hat'+n} {pick(n,'a','b')} {pick(-1,1,2,3)}", "hat3 b 3"},
           {"{rand(n) == rand(3)} {rand(1,2) == rand(2,1)}", "1 0"}}) {
    EXPECT_EQ(interpolate(text, scope), expected) << text;
  }
}

TEST_F(Expression, ResolvesColoursEvenThroughAParameterNamedLikeOne) {
  EXPECT_EQ(evaluatePaint("skin", scope), "#ff8000");
  // Half of 255 is 127.5, which rounds up to 80 in hex; half of 128 is 64, or 40 in hex.
  EXPECT_EQ(evaluatePaint("mix(skin,black,.5)", scope), "#804000");
  EXPECT_EQ(evaluatePaint("vgrad(alpha(skin,0),hsl(120,1,.5))", scope), "vgrad(#ff800000,#00ff00)");
}

TEST_F(Expression, RefusesWhatItCannotEvaluate) {
  for (const char* text : {"{m}", "{1+}", "{(1}", "{1 2}", "{n", "{1/0}", "{'a'*2}", "{sin(1,2)}", "{tan(1)}",
                           "{shade(#12)}", "{shade('pink')}"}) {
    EXPECT_THROW((void)interpolate(text, scope), Error) << text;
  }
}

}  // namespace
}  // namespace bake
