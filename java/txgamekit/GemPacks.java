package txgamekit;

/** The shop's purchase types as the store would sell them. */
final class GemPacks {
    private static final int FIRST_TYPE = 2000;
    private static final String[] NAMES = {"12 Gems", "27 Gems", "70 Gems", "200 Gems"};

    private GemPacks() {}

    /** The pack's name, or the bare type for one the shop does not sell. */
    static String name(int type) {
        int index = type - FIRST_TYPE;
        return index >= 0 && index < NAMES.length ? NAMES[index] : "purchase type " + type;
    }
}
