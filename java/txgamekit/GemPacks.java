package txgamekit;

import java.util.List;

/** The shop's purchase types as the store would sell them (SampleData). */
final class GemPacks {
    private GemPacks() {}

    /** The pack's name, or the bare type for one the shop does not sell. */
    static String name(int type) {
        List<String> names = SampleData.get().gemPacks;
        int index = type - SampleData.get().firstGemPackType;
        return index >= 0 && index < names.size() ? names.get(index) : "purchase type " + type;
    }
}
