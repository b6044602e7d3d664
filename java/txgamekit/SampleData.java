package txgamekit;

import java.io.IOException;
import java.io.InputStream;
import java.io.InputStreamReader;
import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.List;
import java.util.Properties;

/**
 * The stand-ins' sample data (the world best, the sample friends), read once from
 * sample-data.properties beside this class, the file the browser's page reads too (the gem packs
 * there are the page's alone). The file is built with the classes, so one that is missing or
 * malformed is a broken build: loading it throws.
 */
final class SampleData {
    /** A sample friend: the score is this share of the all-time best. */
    record Friend(String name, double shareOfAllTimeBest, boolean online, String lastPlayed) {}

    private static final SampleData DATA = load();

    final int worldBest;
    final int firstFriendId;
    final List<Friend> friends;

    private SampleData(Properties p) {
        worldBest = Integer.parseInt(required(p, "worldBest"));
        firstFriendId = Integer.parseInt(required(p, "firstFriendId"));
        List<Friend> listed = new ArrayList<>();
        for (int i = 1; p.getProperty("friend." + i) != null; ++i) {
            String[] fields = p.getProperty("friend." + i).split(",", -1);
            if (fields.length != 4) throw new IllegalStateException("sample data: friend." + i + " wants 4 fields");
            listed.add(new Friend(fields[0], Double.parseDouble(fields[1]), fields[2].equals("1"), fields[3]));
        }
        friends = List.copyOf(listed);
    }

    static SampleData get() { return DATA; }

    private static String required(Properties p, String key) {
        String value = p.getProperty(key);
        if (value == null) throw new IllegalStateException("sample data: no " + key);
        return value;
    }

    private static SampleData load() {
        Properties p = new Properties();
        try (InputStream in = SampleData.class.getResourceAsStream("sample-data.properties")) {
            if (in == null) throw new IllegalStateException("sample data: sample-data.properties is not beside the classes");
            p.load(new InputStreamReader(in, StandardCharsets.UTF_8));
        } catch (IOException e) {
            throw new IllegalStateException("sample data: " + e.getMessage(), e);
        }
        return new SampleData(p);
    }
}
