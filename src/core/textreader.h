#pragma once
// Reads the game's text data files: integers separated by blanks and line breaks, with
// lines whose rest is ignored. Every failure names the file and the line.
#include <cstddef>
#include <string>

class TextReader {
 public:
  // `source` names the text in error messages.
  TextReader(std::string text, std::string source);
  // The whole file, at most `maxBytes` long; a file that cannot be read is a DataFileError
  // naming it.
  static TextReader FromFile(const std::string& path, std::size_t maxBytes);

  // The next integer, skipping blanks and line breaks before it. The end of the text, a
  // token that is not an integer or one beyond +-2^31 stops with a DataFileError.
  long Int();
  // Drops what is left of the current line, its line break included.
  void SkipRestOfLine();
  // True when only blanks and line breaks are left.
  bool AtEnd();

  // The line the next read starts on, from 1.
  int Line() const { return line_; }
  const std::string& source() const { return source_; }
  [[noreturn]] void Fail(const std::string& what) const;

 private:
  void SkipBlanks();

  std::string text_;
  std::string source_;
  std::size_t pos_ = 0;
  int line_ = 1;
};
