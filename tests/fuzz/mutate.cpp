/*
 * Makes one random change to an input. Mutate draws a place, a length, an edge number and a
 * dictionary word before it knows which it will need, then picks one of ten cases: five write the
 * edge number, as bytes or as text, and the rest touch a byte, a stretch or a word. The random
 * source passed in is the one thing that decides the outcome, so the same seed gives the same
 * change.
 */
#include <climits>
#include <utility>

#include "base/bytes.h"
#include "base/text.h"
#include "fuzz/target.h"

namespace fuzz {
namespace {

// INT_MAX is widened before 1 is added, as the sum would overflow an int. The result is the
// smallest positive number that OverwriteBinary writes in 8 bytes.
constexpr int64_t kEdges[] = {0,
                              1,
                              -1,
                              2,
                              48,
                              999,
                              INT_MAX,
                              INT_MAX - 1,
                              INT_MIN,
                              INT_MIN + 1,
                              int64_t{INT_MAX} + 1,
                              INT64_MAX,
                              INT64_MIN};
constexpr char kDigits[] = "0123456789";
constexpr int kLongestPiece = 24;

template <class List>
auto Pick(const List& list, base::Random& random) {
  return list[random.Next(static_cast<int>(std::size(list)))];
}

/// As the records store a number: in 4 bytes where it fits, else in 8.
void OverwriteBinary(std::string& input, size_t at, int64_t number) {
  base::ByteWriter writer;
  writer.WriteInt64(number);
  const std::string bytes = writer.Bytes().substr(0, std::in_range<int>(number) ? 4 : 8);
  // `at` must not lie beyond the end. Near the end fewer bytes are replaced than written, so the
  // input grows.
  input.replace(at, bytes.size(), bytes);
}

void ReplaceNextNumber(std::string& input, size_t from, const std::string& text) {
  // From place 1 of "x=12&" this finds 2 and 4, and replaces two characters. A run of digits that
  // reaches the end gives a huge count, which replace() cuts to what is there. Without a digit
  // nothing changes.
  const size_t first = input.find_first_of(kDigits, from);
  if (first != input.npos)
    input.replace(first, input.find_first_not_of(kDigits, first) - first, text);
}

}  // namespace

std::string Mutate(std::string input, const Target& target, base::Random& random) {
  const auto somewhere = [&] { return random.Next(static_cast<int>(input.size())); };
  const size_t at = somewhere();
  const size_t length = random.Next(1, kLongestPiece);
  const int64_t edge = Pick(kEdges, random);
  const std::string word = Pick(base::Split(target.dictionary, ' '), random);
  switch (random.Next(10)) {
    case 0:
      return input.replace(at, 1, 1, static_cast<char>(random.Next()));
    case 1:
      return input.erase(at, length);
    case 2:
      return input.insert(at, input.substr(somewhere(), length));
    case 3:
      // The factor is 0 or 1: the word is either inserted or written over as many characters.
      return input.replace(at, random.Next(2) * word.size(), word);
    case 4:
      ReplaceNextNumber(input, at, word);
      return input;
    case 5:
    case 6:
      OverwriteBinary(input, at, edge);
      return input;
    default:
      ReplaceNextNumber(input, at, std::to_string(edge));
      return input;
  }
}

}  // namespace fuzz
