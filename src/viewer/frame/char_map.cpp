/*
 * Rewrites the text bytes of a record in place, walking its object tree: tables recurse into their
 * cells, and text objects are mapped byte by byte. The current character map lives in the viewer
 * and changes whenever a font command is met, so objects must be visited in text order, and a map
 * chosen in one cell is still in force in the next. The byte counts add up on the way back.
 */
#include "viewer/frame/char_map.h"

#include <span>

#include "engine/common/char_table.h"
#include "engine/datapres/paragraph_attributes.h"
#include "viewer/frame/table_layout.h"
#include "viewer/records/viewer.h"
#include "viewer/winlayer/font_format.h"

namespace {

// Without a map, or where the map's entry is 0, the character stays as it is.
void MapCharacter(const CharTable* map, uint8_t& character) {
    const uint8_t normalised = map ? map->entries[character].normalised : 0;
    if (normalised != 0) character = normalised;
}

// False when the text ends with this command.
bool FollowCommand(Viewer& viewer, ByteReader& commands) {
    const std::optional<PackedCommand> command = ReadCommand(commands);
    if (!command || !command->known || command->code == TextCommand::kEnd) return false;
    if (command->code == TextCommand::kFont) {
        FontRecord format;
        FontGetAttrs(viewer, command->value, format, nullptr);  // switches the viewer's map
    }
    return true;
}

// Text and commands advance together: each placeholder byte in the text uses up one command from
// `in`, which unpacking the attributes has left at the first command.
size_t CharMapText(Viewer& viewer, FcRecord& record, ByteReader in) {
    const std::optional<ParagraphAttributes> attributes = UnpackParagraphAttributes(in);
    if (!attributes || static_cast<size_t>(attributes->textOffset) > record.Text().size()) return 0;
    size_t consumed = 0;
    for (uint8_t& byte :
         std::span(record.bytes).subspan(record.textOffset + attributes->textOffset)) {
        // Counted before the test, so the placeholder that ends the text is included: two letters
        // and an end command give 3.
        ++consumed;
        if (byte != kCommandPlaceholder) {
            MapCharacter(viewer.charMap, byte);
        } else if (!FollowCommand(viewer, in)) {
            break;
        }
    }
    return consumed;
}

size_t CharMapTable(Viewer& viewer, FcRecord& record, ByteSpan data, int depth) {
    size_t consumed = 0;
    // A table that cannot be read counts as one without cells. Binding to the member keeps the
    // whole temporary alive for the loop.
    for (const TableCell& cell : ReadTable(data).value_or(PackedTable{}).cells) {
        consumed += CharMapObject(viewer, record, cell.object, depth + 1);
    }
    return consumed;
}

}  // namespace

void CharMapFc(Viewer& viewer, FcRecord& record) {
    // Set before the object is read, so a record with an unreadable object is marked as well.
    record.mapped = true;
    ByteReader in(record.Object());
    if (const std::optional<PackedObject> object = ReadObject(in)) {
        CharMapObject(viewer, record, *object);
    }
}

size_t CharMapObject(Viewer& viewer, FcRecord& record, const PackedObject& object, int depth) {
    // Tables can hold tables, so this bounds the recursion that the stored data can cause.
    if (depth > kMaxObjectDepth) return 0;
    if (object.Kind() == ObjectKind::kText) return CharMapText(viewer, record, object.data);
    if (object.Kind() == ObjectKind::kTable)
        return CharMapTable(viewer, record, object.data, depth);
    return 0;
}
