/*
 * Walks a single position forward through text held in memory, counting line breaks as it passes
 * them so that Fail can name the line. Int and AtEnd first skip blanks, so either may move the
 * position and the line.
 */
#include "core/textreader.h"

#include <cctype>

#include "core/errors.h"
#include "core/files.h"

TextReader::TextReader(std::string text, std::string source)
    : text_(std::move(text)), source_(std::move(source)) {}

TextReader TextReader::FromFile(const std::string& path, std::size_t maxBytes) {
  return TextReader(ReadTextFile(path, maxBytes), path);
}

void TextReader::Fail(const std::string& what) const {
  FailDataFile(source_, "line " + std::to_string(line_) + ": " + what);
}

void TextReader::SkipBlanks() {
  while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) {
    if (text_[pos_] == '\n') ++line_;
    ++pos_;
  }
}

bool TextReader::AtEnd() {
  SkipBlanks();
  return pos_ >= text_.size();
}

long TextReader::Int() {
  SkipBlanks();
  // Past this check the token holds at least one character, so token[0] below is valid.
  if (pos_ >= text_.size()) Fail("the file ends where a number was expected");
  const std::size_t start = pos_;
  while (pos_ < text_.size() && !std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
  const std::string token = text_.substr(start, pos_ - start);
  std::size_t digits = (token[0] == '-' || token[0] == '+') ? 1 : 0;
  // A lone sign is refused, and so are more than ten digits, leading zeros included. Ten digits
  // fit a long long, so stoll cannot overflow before the range check.
  bool valid = digits < token.size() && token.size() - digits <= 10;
  for (std::size_t i = digits; valid && i < token.size(); ++i)
    valid = std::isdigit(static_cast<unsigned char>(token[i])) != 0;
  if (!valid) Fail("\"" + token.substr(0, 20) + "\" is not a number");
  const long long value = std::stoll(token);
  if (value > 2147483647LL || value < -2147483648LL) Fail(token + " is out of range");
  return static_cast<long>(value);
}

void TextReader::SkipRestOfLine() {
  while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
  // The break is consumed here, where SkipBlanks will not see it, so it must be counted here. The
  // last line may have none.
  if (pos_ < text_.size()) {
    ++pos_;
    ++line_;
  }
}
