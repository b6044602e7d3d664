/*
 * Builds one JSON object per event in a single reused string and writes it to the stream as one
 * line. Each on* method calls begin, then the add* helpers in the order the fields should appear,
 * then end. The frame stamp is whatever setFrame last stored, so the caller must keep it current.
 * Without a stream every helper returns early and the events cost almost nothing.
 */
#include "hosts/trace/TraceWriter.h"

#include <cinttypes>

namespace tumbleroo::trace {

namespace {
// %.9g reads back to the same float.
std::string floatText(float value) {
  // The longest finite text, such as -1.17549435e-38, takes 15 characters, so it fits with room to
  // spare.
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(value));
  return buf;
}
}  // namespace

// Without a stream no line is built: a race past thousands of friends reports each of them.
void TraceWriter::begin(const char* event) {
  if (!out_) return;
  // Restarts line_, dropping whatever it held. The object always opens with two fields, which lets
  // each add* helper put a comma first without checking. Event names and keys go in unescaped, so
  // they must be plain literals.
  line_ = "{\"frame\":" + std::to_string(frame_) + ",\"event\":\"" + event + "\"";
}
void TraceWriter::addFloat(const char* key, float value) {
  if (out_) line_ += ",\"" + std::string(key) + "\":" + floatText(value);
}
void TraceWriter::addInt(const char* key, long value) {
  if (out_) line_ += ",\"" + std::string(key) + "\":" + std::to_string(value);
}
void TraceWriter::addBool(const char* key, bool value) {
  if (out_) line_ += ",\"" + std::string(key) + "\":" + (value ? "true" : "false");
}
void TraceWriter::addString(const char* key, const std::string& value) {
  if (!out_) return;
  std::string escaped;
  for (const char c : value) {
    if (c == '"' || c == '\\') escaped += '\\';
    if (static_cast<unsigned char>(c) < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned char>(c));
      escaped += buf;
    } else {
      escaped += c;
    }
  }
  line_ += ",\"" + std::string(key) + "\":\"" + escaped + "\"";
}
void TraceWriter::addFloats(const char* key, const std::vector<float>& values) {
  if (!out_) return;
  line_ += ",\"" + std::string(key) + "\":[";
  // Appended piece by piece: GCC 12 at -O3 warns (-Wrestrict, falsely) on "," + std::string.
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i) line_ += ',';
    line_ += floatText(values[i]);
  }
  line_ += "]";
}
void TraceWriter::end() {
  if (!out_) return;
  line_ += "}\n";
  // Written in one call, so the stream never receives a part of an event from here. Errors are
  // left in the stream's error flag for its owner to check.
  std::fputs(line_.c_str(), out_);
}

void TraceWriter::onSpawn(float x, float prevX, int tag) {
  begin("spawn");
  addFloat("x", x);
  addFloat("prev_x", prevX);
  addInt("tag", tag);
  end();
}

void TraceWriter::onTap(float x, float y, bool accepted) {
  begin("tap");
  addFloat("x", x);
  addFloat("y", y);
  addBool("accepted", accepted);
  end();
}

void TraceWriter::onJudge(const Judgement& j) {
  begin("judge");
  addFloat("d", j.d);
  addInt("grade", j.grade);
  addInt("percent", j.percent);
  addInt("points", j.points);
  addInt("tier", j.tier);
  addInt("combo", j.combo);
  addFloat("multiplier", j.multiplier);
  addInt("total", j.total);
  addBool("stamp", j.stamp);
  end();
}

void TraceWriter::onStamp(const std::vector<float>& durations) {
  begin("stamp");
  addInt("items", static_cast<long>(durations.size()));
  addFloats("durations", durations);
  end();
}

// With frame 12, added 50 and total 1250 the line is
// {"frame":12,"event":"bonus","added":50,"total":1250}.
void TraceWriter::onBonus(int added, int total) {
  begin("bonus");
  addInt("added", added);
  addInt("total", total);
  end();
}

void TraceWriter::onGameOver(int score, float targetX, bool personal, bool allTime) {
  begin("gameover");
  addInt("score", score);
  addFloat("target_x", targetX);
  addBool("personal", personal);
  addBool("all_time", allTime);
  end();
}

void TraceWriter::onRace(const std::string& kind, const std::string& name, bool confetti) {
  begin("race");
  addString("kind", kind);
  // The name is written for the kind "friend" alone; readers must expect the key to be absent
  // otherwise.
  if (kind == "friend") addString("name", name);
  addBool("confetti", confetti);
  end();
}

void TraceWriter::onScene(const std::string& name, int mode) {
  begin("scene");
  addString("name", name);
  // Zero is a real mode and is written; a negative one leaves the key out.
  if (mode >= 0) addInt("mode", mode);
  end();
}

void TraceWriter::onFrame(float speed, float zoom, float scale, const std::vector<float>& targets,
                          bool hitStop) {
  begin("frame");
  addFloat("speed", speed);
  addFloat("zoom", zoom);
  addFloat("scale", scale);
  addFloats("targets", targets);
  addBool("hitstop", hitStop);
  end();
}

}  // namespace tumbleroo::trace
