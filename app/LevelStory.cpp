/*
 * Holds the introduction texts and narration clips of the levels in one constant table and hands
 * out entries by level number. A caller passes the running level to forLevel and gets a pointer
 * into the table, or null when the number has no story. The table is filled once at program start
 * and is not changed afterwards, so the pointer stays good for the rest of the run and must not be
 * deleted.
 */
#include "app/LevelStory.h"

namespace {

// The position in the table decides the level, not the number inside a file name: the third entry
// plays the "VIEW 5" clips and the fifth the "VIEW 3" clips, so entries must not be sorted by
// name. Each `length` is typed in by hand and equals the sum of its clips, as in the first entry,
// 7.62 + 4.62 = 12.24; when a clip is replaced, its seconds and the total must change together.
// With fewer than 13 entries the rest would be filled with a null text, no clips and length 0,
// without a compile error.
const LevelStory kStories[13] = {
    {"Yesterday, she went for a dinner and while having food she swallowed something unusual "
     "which is dangerous for her health. Let's help her out by getting it out from her stomach "
     "through stomach surgery.",
     {{"VIEW 1 STOMACH SURGERY_INTRO_1.mp3", 7.62f}, {"VIEW 1 STOMACH SURGERY_INTRO_2.mp3", 4.62f}},
     12.24f},
    {"The patient has got an ear infection because some water has left in her ear while she "
     "was swimming. She has reached the hospital. But this won't be an easy task as her ear "
     "needs a surgery. You will need a lot of tools to treat earaches. And also here you need "
     "very clever wrist work so that you don't hurt your patient.",
     {{"VIEW 2 EAR SURGERY_INTRO_1.mp3", 5.87f},
      {"VIEW 2 EAR SURGERY_INTRO_2.mp3", 6.60f},
      {"VIEW 2 EAR SURGERY_INTRO_3.mp3", 8.61f}},
     21.08f},
    {"This patient is suffering from a heart disease that can affect his arms, finger and leg "
     "movements if the heart does not pump blood properly. His veins and arteries might have "
     "been blocked. So let's remove the blockage and perform the surgery carefully.",
     {{"VIEW 5 HEART SURGERY_INTRO_1.mp3", 6.29f},
      {"VIEW 5 HEART SURGERY_INTRO_2.mp3", 6.42f},
      {"VIEW 5 HEART SURGERY_INTRO_3.mp3", 4.23f}},
     16.94f},
    {"The patient was brought to the hospital because of a severe stomach ache. She may have "
     "lever infection, which is a possibly life-threatening condition. You need to examine her "
     "and, depending on that, we may need to take her to the operating room.",
     {{"VIEW 4 LEVER SURGERY_INTRO_1.mp3", 4.52f},
      {"VIEW 4 LEVER SURGERY_INTRO_2.mp3", 7.78f},
      {"VIEW 4 LEVER SURGERY_INTRO_3.mp3", 4.49f}},
     16.79f},
    {"Patient's heart is not performing well, we need to transplant it. But this is not an "
     "easy operation to be performed, you will need a lot of tools to open the chest up. Mark "
     "the area where you want to cut and use sharp cutting tool to open the chest and help the "
     "doctor to perform the heart surgery.",
     {{"VIEW 3 CHEST SURGERY_INTRO_1.mp3", 4.54f},
      {"VIEW 3 CHEST SURGERY_INTRO_2.mp3", 6.76f},
      {"VIEW 3 CHEST SURGERY_INTRO_3.mp3", 7.93f}},
     19.23f},
    {"Kitty is suffering from the fever and also there is a skin infection. So let's check her "
     "temperature, give her ointments, medicines, kill the germs, eye drops etc. to cure her "
     "disease.",
     {{"Sub-view 1 Fever_INTRO_1.mp3", 6.67f}, {"Sub-view 1 Fever_INTRO_2.mp3", 7.96f}},
     14.63f},
    {"Oh no! Kitty's nail is badly infected. We need to perform a surgery in order to treat her "
     "nail. So let's use different tools to do nail surgery. With the help of tools sterilize "
     "the nail, inject the local anesthetic, remove the germs, apply the ice, take the X-ray, "
     "apply the ointment and bandage properly to treat kitty's nail.",
     {{"VIEW 7_ NAIL SURGERY_INTRO_1.mp3", 7.88f},
      {"VIEW 7_ NAIL SURGERY_INTRO_2.mp3", 10.49f},
      {"VIEW 7_ NAIL SURGERY_INTRO_3.mp3", 8.51f}},
     26.88f},
    {"The patient was about to reach her destination, but unfortunately, while crossing the "
     "road, she met with an accident. It's a life-threatening situation, let's help the doctor "
     "to give her immediate treatment.",
     {{"VIEW 8 BRAIN SURGERY_INTRO_1.mp3", 8.22f}, {"VIEW 8 BRAIN SURGERY_INTRO_2.mp3", 6.58f}},
     14.80f},
    {"Unfortunately, our patient have no hair left in her eyelash due to genetics. She "
     "immediately needs an eyelash hair transplant. It's an unique surgery, so we need to be "
     "careful while performing it. So let's begin with the implant surgery.",
     {{"VIEW 9Eyelash Surgery_INTRO_1.mp3", 9.74f}, {"VIEW 9Eyelash Surgery_INTRO_2.mp3", 7.52f}},
     17.26f},
    {"Our patient has some problem in vision, unfortunately she doesn't have a clear vision. It "
     "seems like patient have Cataracts in her eye. Perform full eye examination, including "
     "color blind test, short vision test etc. So Let's begin with the check-up and then "
     "perform a surgery.",
     {{"VIEW 10EYEBALL surgery_INTRO_1.mp3", 10.07f},
      {"VIEW 10EYEBALL surgery_INTRO_2.mp3", 6.66f},
      {"VIEW 10EYEBALL surgery_INTRO_3.mp3", 4.28f}},
     21.01f},
    {"Kitty is pregnant and she needs routine check-up which is really necessary for her. Use "
     "the tools like a stethoscope to check the heartbeats check the blood pressure of mommy, "
     "give her an injection, do the sonography test so that she can see her baby, which is "
     "gonna be an amazing feeling for her, also ECG and other medical examinations. Make sure "
     "everything is normal and mommy is absolutely healthy.",
     {{"VIEW 11 PREGNANT KITTY CHECK-UP_INTRO_1.mp3", 13.28f},
      {"VIEW 11 PREGNANT KITTY CHECK-UP_INTRO_2.mp3", 7.78f},
      {"VIEW 11 PREGNANT KITTY CHECK-UP_INTRO_3.mp3", 9.97f}},
     31.03f},
    {"Oh! She is going to have a baby!We need to take care of her until the ambulance arrives "
     "and then take the necessary steps to deliver a baby via C-Section Surgery. So let's "
     "perform a life-changing surgery.",
     {{"VIEW 12_ BORN_INTRO_1.mp3", 11.09f}, {"VIEW 12_ BORN_INTRO_2.mp3", 3.45f}},
     14.54f},
    {"Hey!! Hope you have liked this Zembrook.  Let us know about your experience of this game. "
     "You can also give some suggestions about this game.",
     {{"POPUP_1.mp3", 7.80f}, {"POPUP_2.mp3", 3.58f}},
     11.38f},
};

}  // namespace

// Callers have to test the result before using it, since a level outside the range is answered
// with null and not with a default story. The vectors in the table are built when the program
// starts, so this must not be called from the initializer of a global in another source file,
// which may run before the table is filled.
const LevelStory* LevelStory::forLevel(int level) {
    // Levels count from 1 and the array from 0: level 1 reads index 0, level 13 reads index 12,
    // while 0 and 14 give null. The range is tested before the index is used, so no address
    // outside the table is formed. The 13 here repeats the array size above, and the two must be
    // changed together.
    return level >= 1 && level <= 13 ? &kStories[level - 1] : nullptr;
}
