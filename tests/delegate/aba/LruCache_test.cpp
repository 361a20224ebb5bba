/*
 * Tests a string-keyed cache with a fixed bound that drops the entry unused for longest. Both a
 * successful get and a put make an entry the most recent, so reads influence what is dropped next.
 * The first tests follow single evictions by hand, and the last compares thousands of random steps
 * with a simple list.
 */
#include "delegate/aba/LruCache.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <random>
#include <string>

using delegate::aba::LruCache;

TEST(LruCache, DropsTheLeastRecentlyUsedEntryBeyondItsBound) {
  LruCache<bool> cache(2);
  cache.put("a", true);
  cache.put("b", true);
  EXPECT_TRUE(cache.getIfPresent("a").has_value());  // "b" is now the oldest
  cache.put("c", true);
  EXPECT_EQ(cache.estimatedSize(), 2u);
  EXPECT_FALSE(cache.getIfPresent("b").has_value());
  EXPECT_TRUE(cache.getIfPresent("a").has_value());
  EXPECT_TRUE(cache.getIfPresent("c").has_value());
}

TEST(LruCache, PutOfAPresentKeyReplacesItsValueWithoutGrowing) {
  LruCache<int> cache(3);
  cache.put("a", 1);
  cache.put("b", 2);
  // The third put finds its key present, so the size stays at 2.
  cache.put("a", 3);
  EXPECT_EQ(cache.estimatedSize(), 2u);
  EXPECT_EQ(cache.getIfPresent("a"), 3);
  cache.put("c", 4);
  cache.put("d", 5);  // "b" is the oldest now
  EXPECT_FALSE(cache.getIfPresent("b").has_value());
  EXPECT_EQ(cache.getIfPresent("a"), 3);
}

// After 1000 puts the last hundred keys remain, key900 to key999.
TEST(LruCache, StaysWithinItsBoundUnderManyKeys) {
  LruCache<bool> cache(100);
  for (int i = 0; i < 1000; ++i) cache.put("key" + std::to_string(i), true);
  EXPECT_EQ(cache.estimatedSize(), 100u);
  EXPECT_TRUE(cache.getIfPresent("key999").has_value());
  EXPECT_TRUE(cache.getIfPresent("key900").has_value());
  EXPECT_FALSE(cache.getIfPresent("key899").has_value());
  cache.invalidateAll();
  EXPECT_EQ(cache.estimatedSize(), 0u);
}

// Random puts and gets, with keys that collide in the index, against a plain list model.
TEST(LruCache, AgreesWithASimpleModelUnderRandomUse) {
  constexpr std::size_t kBound = 37;
  LruCache<int> cache(kBound);
  std::list<std::pair<std::string, int>> model;  // most recently used first
  // The fixed seed makes every run repeat the same steps, so a reported step number can be
  // reproduced.
  std::mt19937 random(7);
  for (int step = 0; step < 20000; ++step) {
    // With 120 possible keys and room for 37, both hits and evictions occur.
    const std::string key = "k" + std::to_string(random() % 120);
    auto it = std::find_if(model.begin(), model.end(), [&](const auto& e) { return e.first == key; });
    if (random() % 3 == 0) {
      const std::optional<int> got = cache.getIfPresent(key);
      ASSERT_EQ(got.has_value(), it != model.end()) << step;
      if (it != model.end()) {
        ASSERT_EQ(*got, it->second);
        // A hit moves to the front, as it must in the cache; a miss changes nothing.
        model.splice(model.begin(), model, it);
      }
    } else {
      if (it != model.end()) model.erase(it);
      // The step number serves as the value, so an outdated value would show up in a later get.
      model.emplace_front(key, step);
      if (model.size() > kBound) model.pop_back();
      cache.put(key, step);
    }
    ASSERT_EQ(cache.estimatedSize(), model.size());
    // Clearing midway checks that the cache still works correctly when it is filled again.
    if (step == 10000) {
      cache.invalidateAll();
      model.clear();
    }
  }
}
