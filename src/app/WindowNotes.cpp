// Texts of the window's notes (docs/controls.md lists the same controls).
#include "app/WindowNotes.h"

namespace sea {

ScreenNote pauseNote() {
  return {"已暂停", {"按 Esc 继续游戏", "按 F1 查看操作说明"}};
}

ScreenNote unsavedNote() {
  return {"进度暂时无法保存", {"存档文件现在无法写入，本次游戏的进度仍然有效", "文件可以写入时会自动保存"}};
}

ScreenNote controlsNote() {
  return {"操作说明",
          {"方向键 / W A S D：驾驶船只（转向、加速、倒船）",
           "鼠标左键：点击按钮和屏幕上的控制键",
           "左 Ctrl / 鼠标左键：开火　左 Alt / 鼠标右键：第二动作",
           "空格：跳跃　回车：确认",
           "手柄：左摇杆驾驶，右摇杆看，A 开火，B 取消，Y 跳跃",
           "Esc：暂停 / 继续　F11：全屏 / 窗口",
           "F1：关闭本说明"}};
}

}  // namespace sea
