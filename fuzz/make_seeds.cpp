// Writes the starting corpora of the fuzz targets: fuzz_seeds DIR makes
// DIR/<target>/ with a few inputs each. Small and generated, nothing fetched.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "main_window/descriptions.h"
#include "toolkit/description.h"

namespace fs = std::filesystem;

namespace {

void Write(const fs::path& dir, const std::string& name, const std::string& bytes) {
  fs::create_directories(dir);
  std::ofstream(dir / name, std::ios::binary) << bytes;
}

std::string Table(char index, const std::string& description) { return std::string(1, index) + description; }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const fs::path root = argv[1];

  // Descriptions: the main window's own, each with the table of its class
  // (0 window, 1 label, 2 text field, 3 text area, 4 movie player, 5 custom
  // button), and a few made here.
  const fs::path desc = root / "description_fuzz";
  Write(desc, "window", Table(0, WinMainWindowDescription()));
  const std::vector<std::pair<char, const std::string*>> controls = {
      {1, &LblMetadataDescription()}, {1, &LblTitleDescription()},    {2, &TxtTitleDescription()},
      {1, &LblAudioInfoDescription()}, {1, &LblSyncHintDescription()}, {4, &MpAudioDescription()},
      {5, &BtnPlayDescription()},     {5, &BtnExportLRCDescription()}, {3, &TxtLyricsDescription()},
      {3, &TxtPreviewDescription()},  {2, &TxtAuthorDescription()},   {5, &BtnResetDescription()}};
  int n = 0;
  for (const auto& [table, bytes] : controls) Write(desc, "control" + std::to_string(n++), Table(table, *bytes));
  toolkit::DescriptionWriter writer;
  writer.Integer("Left", -1).Boolean("Visible", true).String("Caption", "\xC3\xA9t\xC3\xA9").Double("Height", 1e308);
  Write(desc, "made", Table(5, writer.Bytes()));
  Write(desc, "overrun", Table(1, "Text \xFF\xFF\xFF\x7F"));

  const fs::path lines = root / "lyric_lines_fuzz";
  Write(lines, "lf", "First line\n\n  Second line  \nThird\n");
  Write(lines, "crlf", "One\r\nTwo\r\n\r\n\tThree\t\r\n");
  Write(lines, "cr", "One\rTwo\r\rThree");
  Write(lines, "mixed", "\xC3\xA9t\xC3\xA9 \xE2\x99\xAA\r\n\n\r  \xF0\x9F\x8E\xB5 la la\r\x0B\x0C x");
  Write(lines, "blank", " \t\r\n \n");

  // The builders' inputs are read by FuzzedDataProvider: any bytes do.
  const fs::path stamps = root / "lrc_srt_fuzz";
  Write(stamps, "a", std::string("Title\x05" "Artist\x01" "A\x02" "B\x03\x04" "one\x02two\x03three", 30) +
                         std::string(64, '\x11'));
  Write(stamps, "b", std::string(200, '\x7F'));
  Write(stamps, "c", std::string(200, '\x00') + std::string(200, '\xFF'));

  // Text files; the first byte's low bit pads them past the read buffer.
  const fs::path text = root / "text_reader_fuzz";
  Write(text, "plain", "\x00" "Line one\nLine two\n");
  Write(text, "bom_crlf", "\x01\xEF\xBB\xBF" "A\r\nB\r\n\r\nC");
  Write(text, "cr", std::string("\x00" "a\rb\r\r", 6));
  Write(text, "invalid", "\x00" "ok \xC3\x28 \xED\xA0\x80");
  Write(text, "nul", std::string("\x01" "a\0b", 4));
  return 0;
}
