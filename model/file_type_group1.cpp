/*
 * Defines the program's four file types and fills them from a small table of values. _Initialize
 * runs Build once for each type, which creates the object, adds it to the shared list and
 * registers it.
 */
#include "model/file_type_group1.h"

#include <memory>

std::shared_ptr<std::vector<toolkit::FileTypeRef>> FileTypeGroup1::pAllFileTypes;
toolkit::FileTypeRef FileTypeGroup1::pAudioLoad;
toolkit::FileTypeRef FileTypeGroup1::pLyrics;
toolkit::FileTypeRef FileTypeGroup1::pSubtitles;
toolkit::FileTypeRef FileTypeGroup1::pTextLyrics;

namespace {

struct Values {
  const char* name;
  const char* extensions;
  const char* mac_type;
  const char* conforms_to;
  const char* uti;  // nullptr: not set
};

void Build(toolkit::FileTypeRef& slot, toolkit::FileTypeRef (*accessor)(), const Values& v) {
  // The slot is filled first because the accessor called at the end reads this same slot.
  // Converting before this assignment would go through the old pointer.
  slot = std::make_shared<toolkit::FileType>();
  slot->SetName(v.name);
  slot->SetExtensions(v.extensions);
  slot->_MacType(v.mac_type);
  slot->_MacCreator("");
  slot->SetMIMEType("");
  slot->SetImported(true);
  slot->SetConformsTo(v.conforms_to);
  // Only the text type passes an identifier; for the other three SetUTI is not called at all.
  if (v.uti != nullptr) slot->SetUTI(v.uti);
  FileTypeGroup1::pAllFileTypes->push_back(slot);
  // Converting to text registers the type.
  (void)accessor()->Operator_Convert();
}

}  // namespace

// pAllFileTypes has to point at a vector beforehand, since Build appends through it and does not
// create one. A second run would append four more entries.
void FileTypeGroup1::_Initialize() {
  Build(pAudioLoad, &AudioLoad, {"Audio", ".wav;.mp3;.m4a", "", ", public.data", nullptr});
  Build(pLyrics, &Lyrics, {"Lyrics/lrc", ".lrc", "", ", public.data", nullptr});
  Build(pSubtitles, &Subtitles, {"Subtitles/srt", ".srt", "", ", public.data", nullptr});
  Build(pTextLyrics, &TextLyrics,
        {"text/plain", ".txt;.text", "TEXT", "public.data, public.content", "public.text"});
}
