// StageParams setters that CategoryHandlers call in run mode before
// RunPostStages: they fill groups of pending words in one call.
#include <algorithm>

#include "engine/stages/PostStages.h"

namespace kestrova {
namespace {

// Neighbourhood radii reach 8 lines, the LineRing's reach; 0 means 1.
int32_t radiusOf(int32_t radius) { return std::clamp(radius, 1, 8); }

}  // namespace

void SetTagging(ImageEngine& engine, int32_t mode, int32_t radius, int32_t threshold, int32_t randomShare) {
    auto& words = engine.run.pendingStageParams;
    words[kTagMode] = mode;
    words[kTagRadius] = radiusOf(radius);  // never 0, so it also marks the stage as set
    words[kTagThreshold] = threshold;
    words[kTagRandomShare] = randomShare;
}

void SetNeighbourhood(ImageEngine& engine, int32_t type, int32_t radius, int32_t amount, int32_t p1, int32_t p2,
                      int32_t p3, int32_t p4, int32_t p5) {
    auto& words = engine.run.pendingStageParams;
    words[kOutlineType] = type;
    words[kOutlineRadius] = radiusOf(radius);
    words[kOutlineAmount] = amount;
    SetSecondNeighbourhood(engine, p1, p2, p3, p4, p5);
}

void SetSecondNeighbourhood(ImageEngine& engine, int32_t type, int32_t p1, int32_t p2, int32_t p3, int32_t p4) {
    auto& words = engine.run.pendingStageParams;
    words[kSecondType] = type;
    words[kSecondP1] = p1;
    words[kSecondP2] = p2;
    words[kSecondP3] = p3;
    words[kSecondP4] = p4;
}

void SetMarkStage(ImageEngine& engine, int32_t flags, int32_t radius, int32_t parameter) {
    auto& words = engine.run.pendingStageParams;
    words[kMarkFlags] = flags;
    words[kMarkRadius] = radiusOf(radius);  // never 0, so it also marks the stage as set
    words[kMarkParameter] = parameter;
}

}  // namespace kestrova
