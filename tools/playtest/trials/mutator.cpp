/*
 * Makes one to four random edits to a text, each on the result of the one before, and logs them
 * beside it. Mutate runs Editor::Edit that often and then moves the mutant out. Edit draws a place
 * and a kind of edit; helpers turn the place into a span, and Replace or ReplaceMany changes the
 * text and adds to the log. The draws advance the caller's stream.
 */
#include "playtest/trials/mutator.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <string_view>

namespace qm {
namespace {

using namespace std::string_view_literals;

constexpr int kMostEdits = 4;
constexpr size_t kShown = 24;

// clang-format off
constexpr std::string_view kNumbers[] = {
    "0", "1", "2", "3", "4", "5", "7", "8", "9", "-1", "-7", "20", "33", "60", "100", "1499", "1500", "1501", "65536",
    "1000000", "2147483647", "-2147483648", "2147483648", "9223372036854775807", "-9223372036854775808",
    "99999999999999999999", "0.5", "1e30", "1e999", "nan", "inf", ""};
constexpr std::string_view kWords[] = {
    "", "@", "N", "W", "K", "E", "X", "A", "B", "G", "H", "CM", "MQ", "True", "False", "null", "true", "{}", "[]"};
// The sv suffix keeps the NUL byte: made from a plain literal, that view would stop at the NUL and
// be empty.
constexpr std::string_view kSplinters[] = {
    "\"", "\\", ",", ":", "{", "}", "[", "]", "#", "|", "\n", "\r", "\t", "\0"sv, "\xFF", "\xE4\xB8", "\\ud800",
    "%s%n", "{0}", "<color=#", "../", "/*"};
// clang-format on

struct Span {
  size_t start = 0;
  // May run past the end, where substr and replace cut it off. The start may equal the text's size
  // but not exceed it, or both throw.
  size_t length = 0;
};

// The cast is needed because isalnum is undefined for negative values, which a char can hold. A
// minus sign is no word part, so the token in -30 is 30.
bool IsWordPart(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '@' || c == '_' || c == '.'; }

class Editor {
 public:
  Editor(std::string text, RandomStream& dice) : mutant_{std::move(text)}, dice_(dice) {}

  void Edit() {
    const std::string& text = mutant_.text;
    const size_t at = Below(text.size() + 1);
    const Span stretch{at, Below(40)};
    switch (dice_.Range(0, 20)) {
      case 0:
        return Replace({at, text.size()}, "");
      case 1:
        return Replace(stretch, "");
      case 2:
        return Replace({at, 1}, std::string(1, static_cast<char>(Below(256))));
      case 3:
        return Replace({at, Below(2)}, AnyOf(kSplinters));
      case 4:
        return Replace({at, 0}, Repeated(Below(2) ? AnyOf(kSplinters) : text.substr(at, stretch.length)));
      case 5:
        return Replace(Between('\n', at), Copy(Between('\n', Below(text.size()))));
      case 6:
        // The quotes are part of the span, so a quoted "30" can turn into a bare 1500.
        return Replace(Between('"', at), Below(2) ? AnyOf(kNumbers) : AnyOf(kWords));
      case 7:
      case 8:
        return ReplaceMany(Copy(AnyToken()), Below(2) ? AnyOf(kWords) : Copy(AnyToken()));
      case 9:
      case 10:
        return Replace(AnyToken(), AnyOf(kWords));
      case 11:
      case 12:
        return Replace(AnyToken(), Copy(AnyToken()));
      default:
        return Replace(AnyNumber(), AnyOf(kNumbers));
    }
  }

  Mutant Result() { return std::move(mutant_); }

 private:
  size_t Below(size_t end) { return dice_.Range(0, static_cast<int>(end)); }
  template <size_t size>
  std::string AnyOf(const std::string_view (&choices)[size]) {
    return std::string(choices[Below(size)]);
  }
  std::string Copy(Span span) const { return mutant_.text.substr(span.start, span.length); }

  std::string Repeated(const std::string& piece) {
    std::string text;
    for (size_t count = size_t{1} << Below(12); count > 0; --count) text += piece;
    return text;
  }

  // From one such mark to the next, both included.
  Span Between(char mark, size_t from) const {
    // In a"bc"d, searched from 0, start is 1 and the next mark is at 4, so the length is 4. With
    // no mark left, the span starts at the text's end.
    const size_t start = std::min(mutant_.text.find(mark, from), mutant_.text.size());
    return {start, std::min(mutant_.text.find(mark, start + 1), mutant_.text.size()) + 1 - start};
  }

  Span AnyToken() {
    const std::string& text = mutant_.text;
    // Goes from a random place to the next word character, then back to that word's start: in
    // "gold: 1500", landing on the 5 gives start 6 and length 4. If no word follows, the span is
    // empty, at the end.
    size_t start = std::find_if(text.begin() + Below(text.size()), text.end(), IsWordPart) - text.begin();
    while (start > 0 && IsWordPart(text[start - 1])) --start;
    return {start, std::find_if_not(text.begin() + start, text.end(), IsWordPart) - text.begin() - start};
  }

  Span AnyNumber() {
    Span token = AnyToken();
    const auto isNumber = [&] { return std::isdigit(static_cast<unsigned char>(mutant_.text[token.start])); };
    // A text may hold no number, so after 20 more draws the last token has to do.
    for (int tries = 0; tries < 20 && !isNumber(); ++tries) token = AnyToken();
    return token;
  }

  void Replace(Span span, const std::string& with) {
    const size_t shownFrom = span.start - std::min(span.start, 2 * kShown);
    mutant_.edits +=
        fmt::format(" at {}, after {:?}: {:?} to {:?};", span.start, Copy({shownFrom, span.start - shownFrom}),
                    Copy(span).substr(0, kShown), with.substr(0, kShown));
    mutant_.text.replace(span.start, span.length, with);
  }

  // All, or about half, of the places where the token stands by itself.
  void ReplaceMany(const std::string& token, const std::string& with) {
    // An empty token matches without moving the search on, so the loop below might not end.
    if (token.empty()) return;
    std::string& text = mutant_.text;
    const bool all = Below(2);
    for (size_t at = text.find(token); at != text.npos; at = text.find(token, at)) {
      const bool alone = (at == 0 || !IsWordPart(text[at - 1])) && !IsWordPart(text[at + token.size()]);
      const bool replaced = alone && (all || Below(2));
      if (replaced) text.replace(at, token.size(), with);
      // Steps over what was put in; otherwise swapping A for A would find the same place forever.
      at += replaced ? with.size() : token.size();
    }
    mutant_.edits +=
        fmt::format(" {} {:?} to {:?};", all ? "every" : "many", token.substr(0, kShown), with.substr(0, kShown));
  }

  Mutant mutant_;
  RandomStream& dice_;
};

}  // namespace

Mutant Mutate(std::string text, RandomStream& dice) {
  Editor editor(std::move(text), dice);
  for (int edits = dice.Range(1, kMostEdits + 1); edits > 0; --edits) editor.Edit();
  return editor.Result();
}

}  // namespace qm
